#include "list_window_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <utility>

#include "cached_file_opener.h"
#include "command_numbers.h"
#include "fitting_column_widths.h"
#include "formats/kind_tables.h"
#include "list_painter.h"
#include "listwin/list_command_names.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

constexpr int kWheelLines = 3;

ListKey ListKeyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ListKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ListKey::Enter;
    case Qt::Key_Space: return ListKey::Space;
    case Qt::Key_PageUp: return ListKey::PageUp;
    case Qt::Key_PageDown: return ListKey::PageDown;
    case Qt::Key_Home: return ListKey::Home;
    case Qt::Key_End: return ListKey::End;
    case Qt::Key_Left: return ListKey::Left;
    case Qt::Key_Right: return ListKey::Right;
    case Qt::Key_Up: return ListKey::Up;
    case Qt::Key_Down: return ListKey::Down;
    default: return ListKey::Other;
  }
}

std::optional<VScrollRequest> VerticalRequestOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return VScrollRequest::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return VScrollRequest::LineDown;
    case QAbstractSlider::SliderPageStepSub: return VScrollRequest::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return VScrollRequest::PageDown;
    case QAbstractSlider::SliderToMinimum: return VScrollRequest::Top;
    case QAbstractSlider::SliderToMaximum: return VScrollRequest::Bottom;
    case QAbstractSlider::SliderMove: return VScrollRequest::ThumbTrack;
    default: return std::nullopt;
  }
}

std::optional<HScrollRequest> HorizontalRequestOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return HScrollRequest::LineLeft;
    case QAbstractSlider::SliderSingleStepAdd: return HScrollRequest::LineRight;
    case QAbstractSlider::SliderPageStepSub: return HScrollRequest::PageLeft;
    case QAbstractSlider::SliderPageStepAdd: return HScrollRequest::PageRight;
    case QAbstractSlider::SliderToMinimum: return HScrollRequest::LeftEnd;
    case QAbstractSlider::SliderToMaximum: return HScrollRequest::RightEnd;
    case QAbstractSlider::SliderMove: return HScrollRequest::ThumbTrack;
    default: return std::nullopt;
  }
}

}  // namespace

ListWindowWidget::ListWindowWidget(ListViewSource source, std::unique_ptr<RowFormatter> formatter,
                                   Settings& settings, const DisplayResources& display,
                                   ListWindowServices& services, MessageSink& messages, std::string title,
                                   QWidget* parent)
    : QAbstractScrollArea(parent),
      formatter_(std::move(formatter)),
      settings_(settings),
      display_(display),
      services_(services),
      commandMessages_(messages),
      messages_(this, messages),
      progress_(this, "kemx::ListWindowWidget", QT_TRANSLATE_NOOP("kemx::ListWindowWidget", "並べ替えています...")),
      details_(*this, display_, [this](const QWidget* from, bool forward) { services_.MoveFocus(from, forward); }),
      baseTitle_(std::move(title)) {
  view_ = std::make_unique<ListView>(std::move(source), *formatter_, settings, display_.metrics,
                                     ListViewPorts{*this, messages_, progress_});
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setFont(display_.font);
  setFont(display_.font);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ListWindowWidget::OnVerticalAction);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &ListWindowWidget::OnHorizontalAction);
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
    view_->VScroll(VScrollRequest::ThumbPosition, verticalScrollBar()->sliderPosition());
    view_->VScroll(VScrollRequest::EndScroll);
  });
  connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
    view_->HScroll(HScrollRequest::ThumbPosition, horizontalScrollBar()->sliderPosition());
    view_->HScroll(HScrollRequest::EndScroll);
  });
  connect(&timer_, &QTimer::timeout, this, [this] { view_->Timer(); });

  const KindTable& table = KindTableOf(Kind());
  findBar_ = new FindBar({table.titles.begin(), table.titles.begin() + view_->Window().columnCount},
                         display_.titleDecoder, this);
  findBar_->hide();
  findTimer_.setSingleShot(true);
  findTimer_.setInterval(0);
  connect(findBar_, &FindBar::CriteriaChanged, &findTimer_, qOverload<>(&QTimer::start));
  connect(&findTimer_, &QTimer::timeout, this, &ListWindowWidget::ApplyFind);
  connect(findBar_, &FindBar::CloseRequested, this, &ListWindowWidget::CloseFindBar);
  UpdateTitle();
}

ListWindowWidget::~ListWindowWidget() = default;

std::string ListWindowWidget::Title() const { return view_->Modified() ? baseTitle_ + "*" : baseTitle_; }

void ListWindowWidget::UpdateTitle() {
  setWindowTitle(QString::fromStdString(Title()));
  emit StatusChanged();
}

void ListWindowWidget::ApplyDisplayFont() {
  setFont(display_.font);
  viewport()->setFont(display_.font);
  view_->SetMetrics(display_.metrics);
  view_->FontChanged(CurrentSizeType());
  // The cells may read through another code page now.
  if (view_->Filter()) ApplyFind();
  viewport()->update();
}

void ListWindowWidget::OpenFindBar() {
  findBar_->Open();
  LayoutFindBar();
}

void ListWindowWidget::CloseFindBar() {
  findTimer_.stop();
  findBar_->Clear();
  findBar_->hide();
  LayoutFindBar();
  if (view_->Filter()) ApplyFind();
  setFocus(Qt::ShortcutFocusReason);
}

void ListWindowWidget::LayoutFindBar() {
  const int height = findBar_->isVisible() ? findBar_->sizeHint().height() : 0;
  setViewportMargins(0, height, 0, 0);
  const QRect area = contentsRect();
  findBar_->setGeometry(area.left(), area.top(), area.width(), height);
}

void ListWindowWidget::ApplyFind() {
  const RowFilterCriteria criteria = findBar_->Criteria();
  std::optional<RowFilter> filter;
  if (criteria.Active()) {
    CellReading reading{std::string(display_.cellDecoder.CodePage()), settings_.unicodeDisplay != 0, {}};
    if (formatting_) reading.dates = formatting_->dates;
    filter.emplace(criteria, std::move(reading));
  }
  view_->SetFilter(std::move(filter));
  emit StatusChanged();
}

void ListWindowWidget::AttachEditing(ListEditServices& services) {
  questions_ = &services.questions;
  formatting_ = &services.formatting;
  edit_ = std::make_unique<ListEditCommands>(*view_, *formatter_, *this, settings_, services, commandMessages_,
                                             progress_);
}

void ListWindowWidget::RunEdit(const std::function<std::optional<std::string>(ListEditCommands&)>& command) {
  if (!edit_) return;
  if (std::optional<std::string> title = command(*edit_)) baseTitle_ = std::move(*title);
  UpdateTitle();
}

void ListWindowWidget::HandleCommand(int command) {
  switch (command) {
    case command::kSelectAll: view_->SelectAll(); break;
    case command::kDeselectAll: view_->DeselectAll(); break;
    case command::kResort: view_->ReSort(); break;
    case command::kFind: OpenFindBar(); break;
    case command::kNextWindow: services_.MoveFocus(this, true); break;
    case command::kPreviousWindow: services_.MoveFocus(this, false); break;
    case command::kMaximizeOrRestore:
      if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->isMaximized() ? frame->showNormal() : frame->showMaximized();
      break;
    default: RunEdit([command](ListEditCommands& edit) { return edit.Run(command); }); break;
  }
  emit StatusChanged();
}

PixelRect ListWindowWidget::ClientRect() const {
  const QRect rect = viewport()->rect();
  return {0, 0, rect.width(), rect.height()};
}

PixelPoint ListWindowWidget::CursorPosition() const { return {lastMouse_.x(), lastMouse_.y()}; }

bool ListWindowWidget::IsDown(PhysicalKey key) const {
  switch (key) {
    case PhysicalKey::Shift: return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    case PhysicalKey::Control: return QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    case PhysicalKey::LeftButton: return QGuiApplication::mouseButtons() & Qt::LeftButton;
  }
  return false;
}

void ListWindowWidget::Invalidate(const PixelRect& area, Erase) {
  const QRect rect = ToQRect(area).intersected(viewport()->rect());
  if (rect.isEmpty()) return;
  pending_ += rect;
  viewport()->update(rect);
}

void ListWindowWidget::ScrollArea(int dx, int dy, const PixelRect& area) {
  const QRect rect = ToQRect(area).intersected(viewport()->rect());
  if (rect.isEmpty()) return;
  if (std::abs(dx) >= rect.width() || std::abs(dy) >= rect.height()) {
    Invalidate(area, Erase::No);
    return;
  }
  viewport()->scroll(dx, dy, rect);
}

void ListWindowWidget::RepaintNow() {
  if (pending_.isEmpty()) return;
  const QRegion region = pending_;
  pending_ = QRegion();
  viewport()->repaint(region);
}

void ListWindowWidget::CaptureMouse() { captured_ = true; }

void ListWindowWidget::ReleaseMouse() { captured_ = false; }

bool ListWindowWidget::MouseCaptured() const { return captured_; }

void ListWindowWidget::StartTimer(int milliseconds) { timer_.start(milliseconds); }

void ListWindowWidget::KillTimer() { timer_.stop(); }

void ListWindowWidget::SetCursor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Shift1: viewport()->setCursor(display_.shift1); break;
    case CursorShape::Shift2: viewport()->setCursor(display_.shift2); break;
    case CursorShape::Default: viewport()->unsetCursor(); break;
  }
}

void ListWindowWidget::Post(const PostedEvent& event) {
  posted_.push_back(event);
  QMetaObject::invokeMethod(this, &ListWindowWidget::RunPosted, Qt::QueuedConnection);
}

void ListWindowWidget::RunPosted() {
  if (posted_.empty()) return;
  const PostedEvent event = posted_.front();
  posted_.pop_front();
  if (event.kind == PostedKind::RightButtonDown)
    OpenRecordDetails({event.x, event.y});
  else
    view_->Dispatch(event);
  emit StatusChanged();
}

void ListWindowWidget::OpenRecordDetails(PixelPoint point) {
  const std::optional<uint32_t> row = view_->DetailRowAt(point);
  if (!row || !details_.HasFreeSlot()) return;
  view_->FocusDetailRow(*row);
  details_.Open(view_->Document(), *formatter_, view_->IndexRowOf(*row), Title());
}

void ListWindowWidget::SetScrollRange(ScrollBar bar, int maximum, Redraw) {
  QScrollBar* scrollBar = bar == ScrollBar::Vertical ? verticalScrollBar() : horizontalScrollBar();
  const QSignalBlocker block(scrollBar);
  scrollBar->setRange(0, std::max(0, maximum));
  const int page = bar == ScrollBar::Vertical ? std::max(1, ClientRect().Height() / display_.metrics.lineHeight)
                                              : std::max(1, view_->Window().hPage);
  scrollBar->setPageStep(page);
  scrollBar->setValue(bar == ScrollBar::Vertical ? verticalPos_ : horizontalPos_);
}

void ListWindowWidget::SetScrollPos(ScrollBar bar, int position, Redraw) {
  (bar == ScrollBar::Vertical ? verticalPos_ : horizontalPos_) = position;
  SetBarQuietly(bar == ScrollBar::Vertical ? verticalScrollBar() : horizontalScrollBar(), position);
}

void ListWindowWidget::SetBarQuietly(QScrollBar* bar, int position) {
  const QSignalBlocker block(bar);
  bar->setSliderPosition(position);
  bar->setValue(position);
}

void ListWindowWidget::ToggleFocusMark(const PixelRect& rect) { Invalidate(rect, Erase::No); }

void ListWindowWidget::ShowResizeLine(int x, int bottom) {
  if (resizeLineShown_) viewport()->update(resizeLineX_, 0, 1, resizeLineBottom_ + 1);
  resizeLineShown_ = true;
  resizeLineX_ = x;
  resizeLineBottom_ = bottom;
  viewport()->update(x, 0, 1, bottom + 1);
}

void ListWindowWidget::HideResizeLine() {
  if (!resizeLineShown_) return;
  resizeLineShown_ = false;
  viewport()->update(resizeLineX_, 0, 1, resizeLineBottom_ + 1);
}

bool ListWindowWidget::IsActiveChild() const { return services_.IsActiveListWindow(this); }

bool ListWindowWidget::TileOrMaximisePending() const { return services_.TileOrMaximisePending(); }

void ListWindowWidget::PostTileRequest(TileDirection direction) { services_.PostTileRequest(direction); }

void ListWindowWidget::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  const QRect bounds = event->rect();
  const PaintPlan plan = view_->Paint({bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
  QPainter painter(viewport());
  painter.setFont(display_.font);
  ListPainter(painter, palette(), *style(), display_.cellDecoder, display_.titleDecoder).Paint(plan);
  if (resizeLineShown_) DrawResizeLine(painter, resizeLineX_, resizeLineBottom_);
}

void ListWindowWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (findBar_->isVisible()) LayoutFindBar();
  const PixelRect client = ClientRect();
  view_->Size(CurrentSizeType(), client.Width(), client.Height());
}

SizeType ListWindowWidget::CurrentSizeType() const {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
  if (frame && frame->isMinimized()) return SizeType::Minimised;
  if (frame && frame->isMaximized()) return SizeType::Maximised;
  return SizeType::Restored;
}

KeyFlags ListWindowWidget::MouseFlags(const QMouseEvent& event) const {
  KeyFlags flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= kLeftButtonFlag;
  if (event.buttons() & Qt::RightButton) flags |= kRightButtonFlag;
  if (event.modifiers() & Qt::ShiftModifier) flags |= kShiftFlag;
  if (event.modifiers() & Qt::ControlModifier) flags |= kControlFlag;
  return flags;
}

void ListWindowWidget::mousePressEvent(QMouseEvent* event) {
  lastMouse_ = event->position().toPoint();
  if (event->button() == Qt::RightButton) OpenRecordDetails({lastMouse_.x(), lastMouse_.y()});
  if (event->button() != Qt::LeftButton) return;
  view_->LeftButtonDown({lastMouse_.x(), lastMouse_.y()}, MouseFlags(*event));
}

void ListWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  lastMouse_ = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  view_->LeftButtonUp({lastMouse_.x(), lastMouse_.y()}, MouseFlags(*event));
  emit StatusChanged();
}

void ListWindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && !captured_)
    if (const std::optional<int> column = view_->BorderColumnAt({at.x(), at.y()})) return FitColumn(*column);
  // Only the cache class is told of double clicks; the others see a second press.
  if (Kind() != DocKind::Ca) return mousePressEvent(event);
  const ListWindow& window = view_->Window();
  const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  if (event->button() == Qt::LeftButton && plain && !captured_ &&
      event->position().y() >= display_.metrics.rowHeight && window.recordCount > 0)
    OpenCachedFile(view_->Document(), *formatter_, view_->IndexRowOf(static_cast<uint32_t>(window.anchorRow)),
                   window.filePath, OpenWithDesktop, commandMessages_);
}

void ListWindowWidget::FitColumn(int column) {
  const std::optional<std::vector<CellText>> cells = view_->CellTextsOnScreen(column);
  if (!cells) return ShowMessage(commandMessages_, text::kOutOfMemory, "");
  const SortIndicator indicator = SortIndicatorOf(view_->Window().sortKey, column);
  view_->SetColumnWidth(column, FittingShownWidth(Kind(), column, indicator, *cells, display_, *style()));
}

void ListWindowWidget::mouseMoveEvent(QMouseEvent* event) {
  lastMouse_ = event->position().toPoint();
  const PixelPoint point{lastMouse_.x(), lastMouse_.y()};
  if (!captured_) view_->SetCursor(point);
  view_->MouseMove(point, MouseFlags(*event));
}

void ListWindowWidget::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  const VScrollRequest request = notches > 0 ? VScrollRequest::LineUp : VScrollRequest::LineDown;
  for (int i = 0; i < std::abs(notches) * kWheelLines; ++i) view_->VScroll(request);
  if (notches != 0) view_->VScroll(VScrollRequest::EndScroll);
  event->accept();
}

void ListWindowWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
    CloseFindBar();
    return event->accept();
  }
  const ListKey key = ListKeyOf(event->key());
  if (!(key == ListKey::Tab && (event->modifiers() & Qt::ControlModifier))) view_->KeyDown(key);
  for (const QChar character : event->text())
    if (character.unicode() >= 0x20 && character.unicode() < 0x7F) view_->Char(static_cast<char>(character.unicode()));
  event->accept();
  emit StatusChanged();
}

void ListWindowWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (event->reason() != Qt::PopupFocusReason) view_->CheckFileOnActivation();
}

void ListWindowWidget::SaveEditsBeforeClosing() {
  switch (view_->CloseDecision(Title())) {
    case CloseAction::Save: HandleCommand(command::kSave); break;
    case CloseAction::SaveAs:
      RunEdit([](ListEditCommands& edit) { return edit.SaveAs(ReplaceQuestion::DontAsk); });
      break;
    case CloseAction::Nothing: break;
  }
}

bool ListWindowWidget::AnswerCloseQuestion() {
  closeAnswer_.reset();
  // The option saves without asking; a cache window has nothing to save, its
  // deletions are on the disk already.
  if (view_->CloseDecision(Title()) != CloseAction::Nothing || !view_->Modified() || Kind() == DocKind::Ca ||
      !questions_)
    return true;
  closeAnswer_ = questions_->AskSaveBeforeClosing(Title());
  if (closeAnswer_ != CloseAnswer::Cancel) return true;
  closeAnswer_.reset();
  return false;
}

void ListWindowWidget::ForgetCloseAnswer() { closeAnswer_.reset(); }

bool ListWindowWidget::SettleEditsBeforeClosing() {
  if (view_->CloseDecision(Title()) != CloseAction::Nothing) {
    // The window closes whatever the save does.
    SaveEditsBeforeClosing();
    return true;
  }
  if (!closeAnswer_ && !AnswerCloseQuestion()) return false;
  const std::optional<CloseAnswer> answer = std::exchange(closeAnswer_, std::nullopt);
  if (answer != CloseAnswer::Save) return true;
  // A cookie file imported from a text file has no name of its own to save under.
  const bool importedCookies = Kind() == DocKind::Co && IsTextFilePath(view_->Window().filePath);
  HandleCommand(importedCookies ? command::kSaveAs : command::kSave);
  return !view_->Modified();
}

void ListWindowWidget::closeEvent(QCloseEvent* event) {
  if (!SettleEditsBeforeClosing()) {
    event->ignore();
    return;
  }
  const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
  services_.ListWindowClosed(frame && frame->isMaximized());
  event->accept();
}

bool ListWindowWidget::focusNextPrevChild(bool) { return false; }

void ListWindowWidget::OnVerticalAction(int action) {
  const std::optional<VScrollRequest> request = VerticalRequestOf(action);
  if (!request) return;
  view_->VScroll(*request, verticalScrollBar()->sliderPosition());
  if (*request != VScrollRequest::ThumbTrack) view_->VScroll(VScrollRequest::EndScroll);
  verticalScrollBar()->setSliderPosition(verticalPos_);
}

void ListWindowWidget::OnHorizontalAction(int action) {
  const std::optional<HScrollRequest> request = HorizontalRequestOf(action);
  if (!request) return;
  view_->HScroll(*request, horizontalScrollBar()->sliderPosition());
  if (*request != HScrollRequest::ThumbTrack) view_->HScroll(HScrollRequest::EndScroll);
  horizontalScrollBar()->setSliderPosition(horizontalPos_);
}

}  // namespace kemx
