/*
 * Ties the program together: it builds the shared services, routes commands, opens files into list
 * windows and keeps the menus and status bar in step with the active one. A command goes to the
 * focused receiver, the frame or the active list window, in that order. Opening runs through
 * OpenProcedure or PathOpener, which come back through OpenFile and CreateListWindow. Loading a
 * file can let events in, so the entry points that could start or close something check loading_
 * first. Settings and the window list are collected in ini_ and reach the disk when the frame is
 * destroyed or the session ends.
 */
#include "frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "about_box.h"
#include "command_numbers.h"
#include "edit/clipboard_block.h"
#include "fitting_column_widths.h"
#include "focused_command_receiver.h"
#include "frame_geometry.h"
#include "listwin/list_command_names.h"
#include "listwin/menu_state.h"
#include "options_dialog.h"
#include "qt_clipboard.h"
#include "qt_file_dialog.h"
#include "qt_font_dialog.h"
#include "qt_progress.h"
#include "recent_item_text.h"
#include "settings_file_save.h"
#include "shell/browser_guard.h"
#include "shell/file_helpers.h"
#include "window_list.h"
#include "window_list_entry.h"

namespace kemx {
namespace {

std::optional<DocKind> OpenKindOf(int command) {
  switch (command) {
    case command::kOpenCache:
    case command::kRecentCache: return DocKind::Ca;
    case command::kOpenCookies:
    case command::kRecentCookies: return DocKind::Co;
    case command::kOpenGlobalHistory:
    case command::kRecentGlobalHistory: return DocKind::GH;
    case command::kOpenVisitedLinks:
    case command::kRecentVisitedLinks: return DocKind::VL;
    default: return std::nullopt;
  }
}

// NameRecentItems dereferences OpenKindOf for each of these unchecked, so a command added here
// needs its case there too.
constexpr int kRecentCommands[] = {command::kRecentCache, command::kRecentCookies, command::kRecentGlobalHistory,
                                   command::kRecentVisitedLinks};

// The local files and folders a drag carries; other URLs are not for KEMX.
std::vector<std::filesystem::path> LocalPaths(const QMimeData* data) {
  std::vector<std::filesystem::path> paths;
  if (!data) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(PathFromText(url.toLocalFile().toStdString()));
  return paths;
}

}  // namespace

// For each port the context may leave null, the frame makes its own object, and the reference
// beside it points to whichever is in use. Members are initialized in the order the header
// declares them, so display_ has to stay ahead of the clipboard and the editing services, which
// take its decoders. The lambda in editServices_ reads options_, which is set only in the body
// below, so it must not be called before then.
FrameWindow::FrameWindow(FrameContext context)
    : settings_(context.settings),
      ini_(context.ini),
      settingsPath_(std::move(context.settingsPath)),
      currentDirectory_(std::move(context.currentDirectory)),
      programDirectory_(std::move(context.programDirectory)),
      boxSink_(this),
      sink_(context.messages ? *context.messages : boxSink_),
      boxQuestions_(this),
      questions_(context.questions ? *context.questions : boxQuestions_),
      ownDialogs_(context.dialogs ? nullptr : std::make_unique<QtFileDialog>(this)),
      dialogs_(context.dialogs ? *context.dialogs : *ownDialogs_),
      ownFonts_(context.fonts ? nullptr : std::make_unique<QtFontDialog>()),
      fonts_(context.fonts ? *context.fonts : *ownFonts_),
      display_(settings_),
      codePages_(settings_, formatContext_, sink_, programDirectory_),
      processes_(context.processes ? *context.processes : ownProcesses_),
      ownClipboard_(context.clipboard ? nullptr : std::make_unique<QtClipboard>(display_.cellDecoder, display_.titleDecoder)),
      clipboard_(context.clipboard ? *context.clipboard : *ownClipboard_),
      editServices_{dialogs_,        clipboard_, processes_, [this] { return options_->FileProtectionOff(); },
                    formatContext_, display_.cellDecoder, questions_},
      area_(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("KEMX"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/kemx.png")));
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  setAcceptDrops(true);
  // Done before a list window can exist, so that the first one already finds the widened columns.
  FitDefaultColumnWidths(settings_, ini_, display_);
  formatContext_.dates = settings_.MakeDateDisplay();
  codePages_.Start();
  // The order from here on matters: the options host and the factory take *windows_, and the path
  // opener takes *open_, so each of these must exist before it is dereferenced.
  windows_ = std::make_unique<MdiWindowCommands>(*area_, settings_);
  options_ = std::make_unique<FrameOptionsHost>(settings_, formatContext_, codePages_, display_, *windows_, ini_,
                                                settingsPath_, sink_);
  factory_ = std::make_unique<ListWindowFactory>(*area_, *windows_, settings_, display_, sink_);
  open_ = std::make_unique<OpenProcedure>(settings_, dialogs_, sink_, *this, currentDirectory_);
  // The callback tiles side by side for docTile 2 and above each other for any other value, 0
  // included.
  paths_ = std::make_unique<PathOpener>(*open_, dialogs_, sink_, *this, settings_, currentDirectory_, [this] {
    windows_->Tile(settings_.docTile == 2 ? TileOrientation::SideBySide : TileOrientation::AboveEachOther);
  });
  quickReference_ = std::make_unique<QuickReference>(
      *this, sink_, display_, currentDirectory_,
      [this](const QWidget* from, bool forward) { windows_->MoveFocus(from, forward); });
  windows_->SetFrameViewers([this] { return quickReference_->Windows(); });
  actions_ = new ActionTable(
      *this, [this](int command) { Dispatch(command); },
      [this](MenuKind kind, int position, QMenu& popup) { OnPopupShowing(kind, position, popup); },
      [this](int command) { ServeSystemKey(command); });
  actions_->Install(*menuBar(), MenuKind::Init);
  status_ = new ListStatusBar(this);
  setStatusBar(status_);
  connect(area_, &QMdiArea::subWindowActivated, this, &FrameWindow::OnSubWindowActivated);
  // The session ends with the program running: edited windows save as on closing,
  // and of the settings only the window list reaches the file.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
    for (ListWindowWidget* list : windows_->ListWindowsTopDown()) list->SaveEditsBeforeClosing();
    // With exitSave at 0 the edits are still saved above, but the settings file is left alone.
    if (settings_.exitSave == 0) return;
    SaveWindowList();
    SaveSettingsFile(ini_, settingsPath_, sink_);
  });
}

// The area is a child widget, and QMainWindow would delete it only after the members here are
// gone, hence the explicit delete. The connection is cut first, so that sub windows going away do
// not call OnSubWindowActivated in the middle of it.
FrameWindow::~FrameWindow() {
  // The list windows use the display resources and the format context held here.
  area_->disconnect(this);
  delete area_;
  // Not subject to exitSave, which decides only whether the window list is stored. That list is
  // already in ini_ from closeEvent and goes to the file with the settings.
  WriteAllSettings(settings_, ini_);
  SaveSettingsFile(ini_, settingsPath_, sink_);
}

// The order of the steps sets who wins: a focused receiver takes even the commands the frame could
// serve, and the active list window gets only what the frame leaves over. Without an active list
// window such a command is dropped, except for the focus cycle.
void FrameWindow::Dispatch(int command) {
  // The loader's progress dialog lets events in; nothing else may start meanwhile.
  if (loading_) return;
  if (SendToFocusedReceiver(command)) return;
  if (const std::optional<DocKind> kind = OpenKindOf(command)) {
    // The mode is read from the number alone, so the recent-file commands must be numbered from
    // kRecentCache up and the commands with a dialog below it.
    Open(*kind, command >= command::kRecentCache ? OpenMode::Recent : OpenMode::WithDialog);
    return;
  }
  switch (command) {
    case command::kOpenProfile: paths_->RunProfileCommand(); return;
    case command::kOptions: OptionsDialog(*options_, fonts_, this).exec(); return;
    case command::kClose: windows_->CloseActive(); return;
    case command::kExit: close(); return;
    case command::kTileAbove: windows_->Tile(TileOrientation::AboveEachOther); return;
    case command::kTileSideBySide: windows_->Tile(TileOrientation::SideBySide); return;
    case command::kCascade: windows_->Cascade(); return;
    case command::kArrangeIcons: windows_->ArrangeIcons(); return;
    case command::kCloseAll: windows_->CloseAll(); return;
    case command::kAutoTileAbove: windows_->ToggleAutoTile(1); return;
    case command::kAutoTileSideBySide: windows_->ToggleAutoTile(2); return;
    case command::kQuickReference: quickReference_->Open(); return;
    case command::kAbout: AboutBox(display_.font, this).exec(); return;
    default: break;
  }
  ListWindowWidget* active = windows_->ActiveListWindow();
  const bool cycle = command == command::kNextWindow || command == command::kPreviousWindow;
  const QWidget* focus = QApplication::focusWidget();
  // With no list window active the keyboard focus can rest on the area or its viewport, where
  // nothing else would serve the cycle commands, so the cycle starts from the frame.
  if (cycle && !active && (focus == area_ || focus == area_->viewport())) {
    windows_->MoveFocus(this, command == command::kNextWindow);
    return;
  }
  if (active) active->HandleCommand(command);
}

// Climbs from the focus widget through its parents, so a receiver is also found when a child
// inside it has the focus. ReceiveCommand reports nothing back: once a receiver is found, Dispatch
// treats the command as served even if the receiver ignores it.
bool FrameWindow::SendToFocusedReceiver(int command) {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
    if (auto* receiver = dynamic_cast<FocusedCommandReceiver*>(widget)) {
      receiver->ReceiveCommand(command);
      return true;
    }
  return false;
}

// Any command other than kClose is taken as the request to close a window, so only those two kinds
// may be sent here.
void FrameWindow::ServeSystemKey(int command) {
  if (loading_) return;
  // The MDI keys act on the active list window even from a text window.
  if (command == command::kClose) {
    windows_->CloseActive();
    return;
  }
  // Alt+F4 closes the window that has the keys: a text window by itself, else the frame.
  QWidget* active = QApplication::activeWindow();
  if (active && active != this)
    active->close();
  else
    close();
}

void FrameWindow::Open(DocKind kind, OpenMode mode) { open_->Run(kind, mode); }

// The zero timer runs the first step from the event loop, after the caller has returned. Steps
// count down from kWindowListSize to 1, each posting the next.
void FrameWindow::StartRestore() {
  QTimer::singleShot(0, this, [this] { RestoreStep(kWindowListSize); });
}

void FrameWindow::StartOpening(std::vector<std::filesystem::path> paths) {
  // While a load is running the call posts itself again on each pass of the event loop. The lambda
  // is mutable so that the paths can be moved into the next attempt.
  QTimer::singleShot(0, this, [this, paths = std::move(paths)]() mutable {
    // A load that lets events in runs to its end first.
    if (loading_)
      StartOpening(std::move(paths));
    else
      paths_->Open(paths);
  });
}

void FrameWindow::RestoreStep(int number) {
  // Each reopened window is drawn before the next file is read.
  if (lastListWindow_) lastListWindow_->viewport()->repaint();
  // A false result ends the whole chain, because the next step is posted only below this line.
  if (!RestoreWindowListEntry(ini_, number, *this, sink_, currentDirectory_)) return;
  if (number > 1) QTimer::singleShot(0, this, [this, number] { RestoreStep(number - 1); });
}

int FrameWindow::ChildWindowCount() const { return windows_->ChildWindowCount(); }

OpenOutcome FrameWindow::OpenFile(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                                  std::string_view noCachedFilesPlace) {
  // Set for the whole load, because the progress dialog lets events in: commands, system keys,
  // drops and closing are refused meanwhile, and posted openings wait.
  loading_ = true;
  std::optional<OpenOutcome> outcome;
  if (kind == DocKind::Ca) {
    // Only the cache gets a visible progress dialog. It lives in this block, so it is gone before
    // loading_ is cleared.
    QtProgress progress(this, tr("キャッシュを読み込んでいます..."));
    outcome = OpenDocument(kind, path, fileTitle, noCachedFilesPlace, settings_, formatContext_, progress);
  } else {
    NoProgress progress;
    outcome = OpenDocument(kind, path, fileTitle, noCachedFilesPlace, settings_, formatContext_, progress);
  }
  loading_ = false;
  return std::move(*outcome);
}

void FrameWindow::CreateListWindow(OpenedDocument document, const std::filesystem::path& path) {
  // Remembered so that RestoreStep can draw this window before it reads the next file. The
  // QPointer turns null if the window is deleted in between.
  lastListWindow_ = factory_->Create(std::move(document), path);
  lastListWindow_->AttachEditing(editServices_);
}

void FrameWindow::OnSubWindowActivated(QMdiSubWindow*) {
  // Also told when the frame itself loses the activation: the current window counts.
  ListWindowWidget* list = windows_->ActiveListWindow();
  // No list window gives the Init menu and the cache its own, while cookies, global history and
  // visited links share Most. The menu bar is rebuilt only when this kind changes, not on each
  // switch between windows.
  const MenuKind kind = !list ? MenuKind::Init : list->Kind() == DocKind::Ca ? MenuKind::Cache : MenuKind::Most;
  if (kind != actions_->Installed()) actions_->Install(*menuBar(), kind);
  status_->Follow(list);
}

// States and names are worked out as a popup opens, so nothing has to update the menus when the
// selection, clipboard or settings change. With a list window active its states are applied to the
// whole table, whichever popup is opening. Without one, only the second popup of the Init menu has
// states to set.
void FrameWindow::OnPopupShowing(MenuKind kind, int position, QMenu& popup) {
  if (position == 0) NameRecentItems();
  if (position == WindowPopupPosition(kind)) windows_->FillWindowMenu(popup);
  if (const ListWindowWidget* list = windows_->ActiveListWindow()) {
    ApplyListMenuStates(*list);
    return;
  }
  if (kind != MenuKind::Init || position != 1) return;
  for (const MenuItemState& state : InitialMenuStates(settings_.docTile))
    if (QAction* action = actions_->MenuAction(state.command)) {
      action->setCheckable(true);
      action->setChecked(state.checked);
      action->setEnabled(state.enabled);
    }
}

void FrameWindow::NameRecentItems() {
  for (int command : kRecentCommands)
    if (QAction* action = actions_->MenuAction(command))
      action->setText(RecentItemText(command, settings_.LastFile(*OpenKindOf(command))));
}

void FrameWindow::ApplyListMenuStates(const ListWindowWidget& list) {
  const ListView& view = list.View();
  ListMenuInput input;
  input.kind = list.Kind();
  input.anyRowSelected = view.AnySelected();
  input.clipboardHasPrivateFormat = clipboard_.HasFormat(ClipboardFormatNameOf(input.kind));
  input.mdiChildCount = ChildWindowCount();
  input.autoTile = settings_.docTile;
  input.filePathIsText = IsTextFilePath(view.Window().filePath);
  input.canUndo = list.CanUndo();
  input.canRedo = list.CanRedo();
  // The running programs are looked through only when the answer can matter, for a cache window
  // with selected rows. Otherwise the field keeps its default.
  if (input.kind == DocKind::Ca && input.anyRowSelected)
    input.browserIsRunning = BrowserIsRunning(view.Window().changedOnDisk ? 1 : 0, options_->FileProtectionOff(), processes_);
  for (const MenuItemState& state : ListMenuStates(input))
    if (QAction* action = actions_->MenuAction(state.command)) {
      action->setEnabled(state.enabled);
      const bool tiling = state.command == command::kAutoTileAbove || state.command == command::kAutoTileSideBySide;
      // Only the two automatic tiling commands carry a check mark. The others are made
      // uncheckable, so a click cannot leave a mark on them.
      action->setCheckable(tiling);
      if (tiling) action->setChecked(state.checked);
    }
}

// The available geometry leaves out panels and task bars. RecordPlacement measures against it, so
// the stored fractions refer to this area and not to the full screen; the fixed size serves when
// there is no screen at all.
QRect FrameWindow::Desktop() const {
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  return display ? display->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A maximized frame changes only the flag, so mainRect keeps the last restored place, and a
// minimized one changes nothing. On a desktop 1000 pixels wide starting at 0, a frame at x 100 and
// 500 wide is stored as left 1000 and right 6000. A move without a resize is picked up by the call
// in closeEvent.
void FrameWindow::RecordPlacement() {
  if (isMaximized()) {
    settings_.mainMax = 1;
  } else if (!isMinimized()) {
    settings_.mainMax = 0;
    settings_.mainRect = PixelsToFrameRect(geometry(), Desktop());
  }
}

void FrameWindow::SaveWindowList() {
  std::vector<std::string> specs;
  for (const ListWindowWidget* list : windows_->ListWindowsTopDown()) specs.push_back(list->View().DocSpec());
  // Qualified because this member hides the free function. It fills ini_ only; writing the file is
  // left to the session handler and the destructor.
  kemx::SaveWindowList(ini_, specs);
}

void FrameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RecordPlacement();
  windows_->AutoTileAfterResize();
}

void FrameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  actions_->Retranslate();
  quickReference_->Retranslate();
  // The column titles are translated as they are drawn.
  for (ListWindowWidget* list : windows_->ListWindowsTopDown()) list->viewport()->update();
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Nothing is taken while a load lets events in.
  if (!loading_ && !LocalPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void FrameWindow::dragMoveEvent(QDragMoveEvent* event) {
  // Judged afresh on each move, since a load can begin or end while the drag is over the frame.
  if (!loading_ && !LocalPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent* event) {
  // The paths are copied out at once, because the mime data is valid only during the event and the
  // opening happens later.
  std::vector<std::filesystem::path> paths = LocalPaths(event->mimeData());
  if (loading_ || paths.empty()) return;
  event->acceptProposedAction();
  // Opened after the drop has ended, so the program the files came from is not held up.
  StartOpening(std::move(paths));
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  // A load lets events in while it runs; the window it makes must not come after the close.
  if (loading_) {
    event->ignore();
    return;
  }
  RecordPlacement();
  // Must come before CloseAll, which would leave no windows to list. When CloseAll returns false
  // the frame stays open, and the next close records the placement and the list again.
  if (settings_.exitSave != 0) SaveWindowList();
  if (windows_->CloseAll())
    event->accept();
  else
    event->ignore();
}

}  // namespace kemx
