#pragma once
// The list window: turns Qt events into ListView calls, paints from its
// paint plan and serves as its ListSurface.
#include <QAbstractScrollArea>
#include <QRegion>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "deferred_message_sink.h"
#include "display_font.h"
#include "find_bar.h"
#include "lazy_progress.h"
#include "formats/row_formatter.h"
#include "list_edit_commands.h"
#include "list_edit_services.h"
#include "list_window_services.h"
#include "listwin/list_surface.h"
#include "listwin/list_view.h"
#include "record_detail.h"

namespace kemx {

class ListWindowWidget final : public QAbstractScrollArea, public ListSurface {
  Q_OBJECT

 public:
  ListWindowWidget(ListViewSource source, std::unique_ptr<RowFormatter> formatter, Settings& settings,
                   const DisplayResources& display, ListWindowServices& services, MessageSink& messages,
                   std::string title, QWidget* parent = nullptr);
  ~ListWindowWidget() override;

  DocKind Kind() const { return view_->Window().kind; }
  const ListView& View() const { return *view_; }
  // The title with the edited mark, as the window shows it.
  std::string Title() const;
  void UpdateTitle();

  // The display font changed: new measures, then a re-layout.
  void ApplyDisplayFont();

  // The editing commands work once the frame has given the window its services.
  void AttachEditing(ListEditServices& services);
  // Whether the edit history has a step to undo or redo.
  bool CanUndo() const { return edit_ && edit_->CanUndo(); }
  bool CanRedo() const { return edit_ && edit_->CanRedo(); }

  // Closing, and the end of the session: an edited window is saved first as
  // EditAutosave says (Save, or Save As without the replace question).
  void SaveEditsBeforeClosing();
  // Asks the user to save, discard or cancel when the window is edited and
  // EditAutosave leaves it alone; the answer is kept for the close that
  // follows. False when the user cancelled.
  bool AnswerCloseQuestion();
  void ForgetCloseAnswer();
  // Closing: saves as EditAutosave says, or acts on the user's answer (asked
  // now when not yet). True when the window may close: a cancel, or a save
  // that failed or was cancelled, keeps it open.
  bool SettleEditsBeforeClosing();

  // Its record detail windows, in the order they were opened.
  std::vector<QWidget*> DetailWindows() const { return details_.Windows(); }

  // A command passed on by the frame (UM_LISTCOMMAND).
  void HandleCommand(int command);

  // Ctrl+F: the find bar opens at the top of the window; Esc clears the
  // filter and closes it. Typing filters once the events queued are through.
  void OpenFindBar();
  void CloseFindBar();

 signals:
  // What the status bar shows of the window may have changed: rows shown,
  // selection, the edited mark.
  void StatusChanged();

 public:
  // ListSurface
  PixelRect ClientRect() const override;
  PixelPoint CursorPosition() const override;
  bool IsDown(PhysicalKey key) const override;
  void Invalidate(const PixelRect& area, Erase erase) override;
  void ScrollArea(int dx, int dy, const PixelRect& area) override;
  void RepaintNow() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool MouseCaptured() const override;
  void StartTimer(int milliseconds) override;
  void KillTimer() override;
  void SetCursor(CursorShape shape) override;
  void Post(const PostedEvent& event) override;
  void SetScrollRange(ScrollBar bar, int maximum, Redraw redraw) override;
  void SetScrollPos(ScrollBar bar, int position, Redraw redraw) override;
  void ToggleFocusMark(const PixelRect& rect) override;
  void ShowResizeLine(int x, int bottom) override;
  void HideResizeLine() override;
  bool IsActiveChild() const override;
  bool TileOrMaximisePending() const override;
  void PostTileRequest(TileDirection direction) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  KeyFlags MouseFlags(const QMouseEvent& event) const;
  SizeType CurrentSizeType() const;
  void RunPosted();
  void OpenRecordDetails(PixelPoint point);
  // A double click on the column's border: it fits the texts it shows.
  void FitColumn(int column);
  void OnVerticalAction(int action);
  void OnHorizontalAction(int action);
  void SetBarQuietly(QScrollBar* bar, int position);
  void RunEdit(const std::function<std::optional<std::string>(ListEditCommands&)>& command);
  void ApplyFind();
  void LayoutFindBar();

  std::unique_ptr<RowFormatter> formatter_;
  Settings& settings_;
  const DisplayResources& display_;
  ListWindowServices& services_;
  MessageSink& commandMessages_;  // shown at once: a window that closes must still report
  DeferredMessageSink messages_;
  LazyProgress progress_;  // sorting
  std::unique_ptr<ListView> view_;
  std::unique_ptr<ListEditCommands> edit_;
  const FormatContext* formatting_ = nullptr;  // given with the editing services: the dates the cells show
  FindBar* findBar_;
  QTimer findTimer_;  // one filter for the keystrokes queued together
  QuestionPort* questions_ = nullptr;  // given with the editing services
  std::optional<CloseAnswer> closeAnswer_;
  RecordDetailWindows details_;
  std::string baseTitle_;

  QRegion pending_;
  std::deque<PostedEvent> posted_;
  QTimer timer_;
  bool captured_ = false;
  QPoint lastMouse_;
  bool resizeLineShown_ = false;
  int resizeLineX_ = 0;
  int resizeLineBottom_ = 0;
  int verticalPos_ = 0;
  int horizontalPos_ = 0;
};

}  // namespace kemx
