#pragma once
// The text viewer window (class "RBwindow"): a top-level tool window that
// shows one code page 932 or UTF-8 text, read only, with caret, keyboard and mouse
// selection and copying to the clipboard. It turns Qt events into
// TextViewerState calls and serves as its surface.
#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "display_font.h"
#include "focused_command_receiver.h"
#include "viewer/text_viewer_state.h"
#include "viewer_text_measure.h"

namespace kemx {

class TextViewerWidget final : public QAbstractScrollArea, public TextViewerSurface, public FocusedCommandReceiver {
  Q_OBJECT

 public:
  // Commands 40 and 41: moves the keyboard focus along the focus cycle from `from`.
  using FocusMover = std::function<void(const QWidget* from, bool forward)>;
  enum class Maximise { Allowed, Refused };

  // Takes the text over (it ends at its first zero byte). `owner` is the
  // owner value: the window is its child and goes with it. Command 58
  // maximises only a window whose owner is the frame (Maximise::Allowed).
  TextViewerWidget(std::string text, TextEncoding encoding, const QString& title, const DisplayResources& display,
                   QWidget& owner, Maximise maximise, FocusMover moveFocus);
  ~TextViewerWidget() override;

  QWidget* Owner() const { return owner_; }
  // Windows are numbered as they are made: the order of the focus cycle.
  uint64_t CreationNumber() const { return creationNumber_; }
  const TextViewerState& State() const { return *state_; }

  // Copies the selection to the clipboard as plain text (commands 27 and 28).
  void CopySelection();
  // After the display font changed: takes it over, lays out again and
  // repaints. Setting any font on the window does the same.
  void ApplyDisplayFont();

  // FocusedCommandReceiver
  void ReceiveCommand(int command) override;

  // TextViewerSurface
  void Invalidate(EraseBackground erase) override;
  void ScrollContents(int dy) override;
  void RepaintNow() override;
  void SetScrollRange(int maximum) override;
  void SetScrollPos(int position) override;
  void PlaceCaret(ViewerPoint at, int width, int height) override;
  void RemoveCaret() override;
  void CaptureMouse() override { captured_ = true; }
  void ReleaseMouse() override { captured_ = false; }
  bool MouseCaptured() const override { return captured_; }
  bool PrimaryButtonDown() const override;
  ViewerPoint CursorPosition() const override;
  void Post(const ViewerPostedEvent& event) override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override {}
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override { return false; }

 private:
  void RunPosted();
  void OnVerticalAction(int action);
  void SetBarQuietly(int position);
  void UpdateCaretArea();

  const DisplayResources& display_;
  QPointer<QWidget> owner_;
  Maximise maximise_;
  FocusMover moveFocus_;
  uint64_t creationNumber_;
  ListMetrics metrics_;
  ViewerTextMeasure measure_;
  std::unique_ptr<TextViewerState> state_;
  std::deque<ViewerPostedEvent> posted_;
  bool captured_ = false;
  bool caretShown_ = false;
  bool caretBlinkOn_ = true;
  QRect caret_;
  QTimer caretBlink_;
};

}  // namespace kemx
