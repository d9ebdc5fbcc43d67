/*
 * Connects TextViewerState to Qt. Event handlers turn keys, mouse, wheel and scroll bar actions
 * into calls on the state, and the surface methods carry out what it asks for: scrolling,
 * repainting, the caret and the bar. Posted events wait in a queue until the event loop runs them.
 * The metrics and the text measure serve both layout and painting, so a font change has to renew
 * them before the state lays out again.
 */
#include "text_viewer_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "command_numbers.h"

namespace kemx {
namespace {

constexpr int kWheelLines = 3;

// One counter serves the viewers of all owners, so numbers are unique and grow from 1 across the
// program; a closed window's number is not used again.
uint64_t NextCreationNumber() {
  static uint64_t made = 0;
  return ++made;
}

Qt::WindowFlags FlagsFor(TextViewerWidget::Maximise maximise) {
  // CustomizeWindowHint switches off the default title bar hints, so just the ones named here
  // appear.
  Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (maximise == TextViewerWidget::Maximise::Allowed) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

std::optional<ViewerKey> ViewerKeyOf(int key) {
  switch (key) {
    case Qt::Key_Escape: return ViewerKey::Escape;
    case Qt::Key_PageUp: return ViewerKey::PageUp;
    case Qt::Key_PageDown: return ViewerKey::PageDown;
    case Qt::Key_Home: return ViewerKey::Home;
    case Qt::Key_End: return ViewerKey::End;
    case Qt::Key_Left: return ViewerKey::Left;
    case Qt::Key_Right: return ViewerKey::Right;
    case Qt::Key_Up: return ViewerKey::Up;
    case Qt::Key_Down: return ViewerKey::Down;
    default: return std::nullopt;
  }
}

// An action without a counterpart gives no request; OnVerticalAction then merely puts the bar
// back.
std::optional<ViewerScroll> ViewerScrollOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ViewerScroll::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ViewerScroll::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ViewerScroll::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ViewerScroll::PageDown;
    case QAbstractSlider::SliderMove: return ViewerScroll::ThumbTrack;
    case QAbstractSlider::SliderToMinimum: return ViewerScroll::Top;
    case QAbstractSlider::SliderToMaximum: return ViewerScroll::Bottom;
    default: return std::nullopt;
  }
}

}  // namespace

TextViewerWidget::TextViewerWidget(std::string text, TextEncoding encoding, const QString& title,
                                   const DisplayResources& display, QWidget& owner, Maximise maximise,
                                   FocusMover moveFocus)
    : QAbstractScrollArea(&owner),
      display_(display),
      owner_(&owner),
      maximise_(maximise),
      moveFocus_(std::move(moveFocus)),
      creationNumber_(NextCreationNumber()),
      metrics_(display.metrics),
      measure_(display.font, display.titleDecoder, encoding),
      state_(std::make_unique<TextViewerState>(text, measure_, metrics_, *this)) {
  setObjectName(QStringLiteral("RBwindow"));
  // setFont can deliver a font change at once, and changeEvent uses state_; the state already
  // exists because the initialiser list made it.
  setFont(display.font);
  setWindowFlags(FlagsFor(maximise));
  // Closing destroys the widget, so it must be made with new and watched through a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setFocusPolicy(Qt::StrongFocus);
  // The bar stays visible so that the viewport width given to the state does not depend on the
  // length of the text.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::IBeamCursor);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TextViewerWidget::OnVerticalAction);
  const int flash = QApplication::cursorFlashTime();
  // The flash time covers on and off together, so 1000 ms toggles every 500. Zero or less means a
  // steady caret: the interval stays 0 and PlaceCaret does not start the timer.
  caretBlink_.setInterval(flash > 0 ? flash / 2 : 0);
  connect(&caretBlink_, &QTimer::timeout, this, [this] {
    caretBlinkOn_ = !caretBlinkOn_;
    UpdateCaretArea();
  });
}

TextViewerWidget::~TextViewerWidget() = default;

void TextViewerWidget::CopySelection() {
  const std::optional<std::string> selected = state_->SelectedText();
  // Without a selection the clipboard keeps what it holds.
  if (!selected) return;
  // Qt's plain text uses LF; the platform puts back CR LF where it wants them.
  QString text = measure_.Decode(*selected);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QApplication::clipboard()->setText(text);
}

// The new layout is not made here: setFont leads to changeEvent, which does that work for any
// change of font.
void TextViewerWidget::ApplyDisplayFont() { setFont(display_.font); }

void TextViewerWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // Metrics and measure come first, as FontChanged would otherwise lay out with the old font's
  // widths.
  metrics_ = MetricsOf(font());
  measure_.SetFont(font());
  state_->FontChanged(metrics_);
}

void TextViewerWidget::ReceiveCommand(int command) {
  switch (command) {
    case command::kCopyTextMenu:
    case command::kCopyTextKey: CopySelection(); return;
    case command::kNextWindow:
    case command::kPreviousWindow:
      // Calling an empty std::function would throw, so a viewer made without a focus mover ignores
      // both commands.
      if (moveFocus_) moveFocus_(this, command == command::kNextWindow);
      return;
    case command::kMaximizeOrRestore:
      if (maximise_ == Maximise::Allowed) isMaximized() ? showNormal() : showMaximized();
      return;
    default: return;
  }
}

// update() only schedules a paint and merges requests, while RepaintNow paints before it returns.
void TextViewerWidget::Invalidate(EraseBackground) { viewport()->update(); }

// Moves the pixels already drawn, down for a positive `dy`. scrollContentsBy is empty, so a change
// of the bar does not shift them a second time.
void TextViewerWidget::ScrollContents(int dy) { viewport()->scroll(0, dy); }

void TextViewerWidget::RepaintNow() { viewport()->repaint(); }

void TextViewerWidget::SetScrollRange(int maximum) {
  QScrollBar* bar = verticalScrollBar();
  const QSignalBlocker block(bar);
  bar->setRange(0, std::max(0, maximum));
  // A page is the number of whole lines that fit: a height of 205 with 16-pixel lines gives 12. It
  // is at least 1, even in a tiny window.
  bar->setPageStep(std::max(1, viewport()->height() / metrics_.lineHeight));
}

void TextViewerWidget::SetScrollPos(int position) { SetBarQuietly(position); }

void TextViewerWidget::SetBarQuietly(int position) {
  QScrollBar* bar = verticalScrollBar();
  // setSliderPosition reports a move through actionTriggered; unblocked, it would enter
  // OnVerticalAction and scroll the text again.
  const QSignalBlocker block(bar);
  bar->setSliderPosition(position);
  bar->setValue(position);
}

void TextViewerWidget::PlaceCaret(ViewerPoint at, int width, int height) {
  // Called before and after caret_ changes: first to erase the caret at its old place, then to
  // draw it at the new one.
  UpdateCaretArea();
  caret_ = QRect(at.x, at.y, width, height);
  caretShown_ = true;
  caretBlinkOn_ = true;
  // Starting a running timer restarts it, so a caret that keeps moving stays visible for a full
  // half period each time.
  if (caretBlink_.interval() > 0) caretBlink_.start();
  UpdateCaretArea();
}

void TextViewerWidget::RemoveCaret() {
  caretShown_ = false;
  caretBlink_.stop();
  // caret_ keeps its rectangle, which is what gets repainted without the caret.
  UpdateCaretArea();
}

void TextViewerWidget::UpdateCaretArea() {
  if (!caret_.isEmpty()) viewport()->update(caret_);
}

bool TextViewerWidget::PrimaryButtonDown() const {
  // The platform reports the primary button as the left one, swapped or not.
  return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

// In viewport coordinates, which turn negative when the pointer is above or left of the viewport.
ViewerPoint TextViewerWidget::CursorPosition() const {
  const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
  return {point.x(), point.y()};
}

void TextViewerWidget::Post(const ViewerPostedEvent& event) {
  posted_.push_back(event);
  // One queued call goes with each entry, so events run in the order posted and after the current
  // handler has returned. Qt drops pending calls if the widget is destroyed first.
  QMetaObject::invokeMethod(this, &TextViewerWidget::RunPosted, Qt::QueuedConnection);
}

void TextViewerWidget::RunPosted() {
  if (posted_.empty()) return;
  const ViewerPostedEvent event = posted_.front();
  // Taken off the queue before it runs, so whatever the event posts in turn lands behind the
  // remaining entries.
  posted_.pop_front();
  if (event.kind == ViewerPostedKind::Close)
    close();
  else
    state_->Dispatch(event);
}

void TextViewerWidget::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect();
  QPainter painter(viewport());
  const QPalette& colours = palette();
  painter.fillRect(area, colours.color(QPalette::Base));
  painter.setFont(font());
  const int lineHeight = metrics_.lineHeight;
  const std::string_view text = state_->Text();
  // QRect's bottom is inclusive, hence the + 1: an area of 20 rows from 0 has bottom 19 and is
  // asked for as 0 to 20.
  for (const ViewerSpan& span : state_->Paint(area.top(), area.bottom() + 1).spans) {
    if (span.selected) painter.fillRect(span.left, span.top, span.right - span.left, lineHeight, colours.highlight());
    // A tab has no glyph to draw; when selected, its highlight has been filled by now.
    if (span.tab) continue;
    painter.setPen(colours.color(span.selected ? QPalette::HighlightedText : QPalette::Text));
    // drawText expects the baseline, so the ascent is added to the top of the line. The span's
    // offset and length count bytes of the undecoded text.
    painter.drawText(span.left, span.top + measure_.Ascent(), measure_.Decode(text.substr(span.offset, span.length)));
  }
  if (caretShown_ && caretBlinkOn_) painter.fillRect(caret_, colours.color(QPalette::Text));
  // The painter is closed before the state regains control, since the state can ask this surface
  // to repaint or scroll the viewport.
  painter.end();
  state_->AfterPaint();
}

void TextViewerWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The viewport's size is passed, not the widget's, which includes the scroll bar.
  state_->Size(viewport()->width(), viewport()->height(), isMinimized());
}

void TextViewerWidget::keyPressEvent(QKeyEvent* event) {
  const std::optional<ViewerKey> key = ViewerKeyOf(event->key());
  if (!key) {
    // Keys the viewer has no use for keep Qt's default handling.
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  state_->KeyDown(*key, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
  event->accept();
}

void TextViewerWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  state_->LeftButtonDown({point.x(), point.y()}, event->modifiers() & Qt::ShiftModifier);
}

void TextViewerWidget::mouseMoveEvent(QMouseEvent* event) {
  // Qt keeps sending moves while a button is held, even from outside the viewport, so the point
  // can be negative or beyond its size.
  const QPoint point = event->position().toPoint();
  state_->MouseMove({point.x(), point.y()});
}

void TextViewerWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  state_->LeftButtonUp({point.x(), point.y()});
}

void TextViewerWidget::wheelEvent(QWheelEvent* event) {
  // A wheel notch is 120 units: 240 makes 2 notches and scrolls 6 lines up, -120 scrolls 3 lines
  // down.
  const int notches = event->angleDelta().y() / 120;
  const ViewerScroll request = notches > 0 ? ViewerScroll::LineUp : ViewerScroll::LineDown;
  for (int i = 0; i < std::abs(notches) * kWheelLines; ++i) state_->Scroll(request);
  event->accept();
}

void TextViewerWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  state_->FocusIn();
}

void TextViewerWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  state_->FocusOut();
}

void TextViewerWidget::contextMenuEvent(QContextMenuEvent* event) {
  // Stands in for the item that the system menu of the window would carry.
  QMenu menu(this);
  QAction* copy = menu.addAction(tr("テキストをコピー(&T)\tCtrl+C"));
  copy->setEnabled(state_->HasSelection());
  // exec returns null when the menu is dismissed, which never equals `copy`.
  if (menu.exec(event->globalPos()) == copy) CopySelection();
}

// Qt emits the action with sliderPosition already moved but the value not yet set, and takes over
// sliderPosition afterwards. Correcting it here therefore decides where the bar ends up.
void TextViewerWidget::OnVerticalAction(int action) {
  const std::optional<ViewerScroll> request = ViewerScrollOf(action);
  if (request) state_->Scroll(*request, verticalScrollBar()->sliderPosition());
  // The bar shows where the text is, not where the bar's own step went.
  verticalScrollBar()->setSliderPosition(state_->TopLine());
}

}  // namespace kemx
