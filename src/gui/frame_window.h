#pragma once
// The frame: menus, command dispatch, the MDI area and the frame's own
// life (sizing, closing, writing the settings when destroyed).
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <vector>

#include "action_table.h"
#include "clipboard_port.h"
#include "display_font.h"
#include "code_page_service.h"
#include "formats/format_context.h"
#include "document_host.h"
#include "file_dialog_port.h"
#include "font_dialog_port.h"
#include "frame_options_host.h"
#include "list_edit_services.h"
#include "list_status_bar.h"
#include "list_window_factory.h"
#include "mdi_window_commands.h"
#include "message_box_questions.h"
#include "message_box_sink.h"
#include "open_procedure.h"
#include "path_opener.h"
#include "quick_reference.h"
#include "shell/ini_file.h"
#include "shell/proc_process_lister.h"
#include "shell/settings.h"

namespace kemx {

struct FrameContext {
  Settings& settings;
  IniFile& ini;  // loaded at start; the window list and all settings go back into it
  std::filesystem::path settingsPath;
  std::filesystem::path currentDirectory;
  std::filesystem::path programDirectory;  // where code page table files are looked for
  FileDialogPort* dialogs = nullptr;       // nothing: QFileDialog
  MessageSink* messages = nullptr;         // nothing: message boxes
  FontDialogPort* fonts = nullptr;         // nothing: QFontDialog
  ClipboardPort* clipboard = nullptr;      // nothing: QClipboard
  ProcessLister* processes = nullptr;      // nothing: the programs under /proc
  QuestionPort* questions = nullptr;       // nothing: message boxes
};

class FrameWindow final : public QMainWindow, public DocumentHost {
  Q_OBJECT

 public:
  explicit FrameWindow(FrameContext context);
  ~FrameWindow() override;

  // A menu or accelerator command.
  void Dispatch(int command);
  // Reopens the saved window list, one entry per posted step from SvFile15 down.
  void StartRestore();
  // Opens folders as profiles and files by their names' kinds, in a posted step.
  void StartOpening(std::vector<std::filesystem::path> paths);

  QMdiArea& Area() { return *area_; }
  QuickReference& QuickReferences() { return *quickReference_; }
  MdiWindowCommands& Windows() { return *windows_; }
  ActionTable& Actions() { return *actions_; }

  // DocumentHost
  int ChildWindowCount() const override;
  OpenOutcome OpenFile(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                       std::string_view noCachedFilesPlace) override;
  void CreateListWindow(OpenedDocument document, const std::filesystem::path& path) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool SendToFocusedReceiver(int command);
  void ServeSystemKey(int command);
  void Open(DocKind kind, OpenMode mode);
  void OnPopupShowing(MenuKind kind, int position, QMenu& popup);
  void ApplyListMenuStates(const ListWindowWidget& list);
  void NameRecentItems();
  void OnSubWindowActivated(QMdiSubWindow* sub);
  void RecordPlacement();
  void SaveWindowList();
  void RestoreStep(int number);
  QRect Desktop() const;

  Settings& settings_;
  IniFile& ini_;
  std::filesystem::path settingsPath_;
  std::filesystem::path currentDirectory_;
  std::filesystem::path programDirectory_;
  MessageBoxSink boxSink_;
  MessageSink& sink_;
  MessageBoxQuestions boxQuestions_;
  QuestionPort& questions_;
  std::unique_ptr<FileDialogPort> ownDialogs_;
  FileDialogPort& dialogs_;
  std::unique_ptr<FontDialogPort> ownFonts_;
  FontDialogPort& fonts_;
  DisplayResources display_;
  FormatContext formatContext_;
  CodePageService codePages_;
  ProcProcessLister ownProcesses_;
  ProcessLister& processes_;
  std::unique_ptr<ClipboardPort> ownClipboard_;
  ClipboardPort& clipboard_;
  ListEditServices editServices_;
  QMdiArea* area_;
  std::unique_ptr<MdiWindowCommands> windows_;
  std::unique_ptr<FrameOptionsHost> options_;
  std::unique_ptr<ListWindowFactory> factory_;
  std::unique_ptr<OpenProcedure> open_;
  std::unique_ptr<PathOpener> paths_;
  std::unique_ptr<QuickReference> quickReference_;
  ActionTable* actions_;
  ListStatusBar* status_;
  QPointer<ListWindowWidget> lastListWindow_;
  bool loading_ = false;
};

}  // namespace kemx
