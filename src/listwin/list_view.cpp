#include "listwin/list_view.h"

#include <algorithm>

#include "formats/kind_tables.h"
#include "document/header_click.h"
#include "listwin/list_layout.h"
#include "document/sort_records.h"
#include "shell/message_texts.h"

namespace kemx {

ListView::ListView(ListViewSource source, const RowFormatter& formatter, Settings& settings, const ListMetrics& metrics,
                   ListViewPorts ports)
    : document_(std::move(source.document)),
      formatter_(formatter),
      settings_(settings),
      metrics_(metrics),
      surface_(ports.surface),
      messages_(ports.messages),
      progress_(ports.progress) {
  window_.kind = document_.kind;
  window_.columnCount = ColumnCountOf(document_.kind);
  window_.focusColumn = window_.columnCount;
  window_.pressedHeader = window_.columnCount;
  window_.recordCount = document_.recordCount;
  window_.scrollScale = ScrollScaleOf(document_.recordCount);
  window_.fileOrderKey = KindTableOf(document_.kind).fileOrderKey;
  window_.filePath = std::move(source.filePath);
  window_.fileTime = source.fileTime;
  window_.historyOrder = source.historyOrder;
  // Widths come from the settings file: keep them inside 0 ... 32767.
  const auto& widths = settings_.Widths(document_.kind);
  int64_t sum = 0;
  for (int c = 0; c < window_.columnCount; ++c) {
    window_.columnWidth[c] = ClampWidth(widths[c]);
    sum += window_.columnWidth[c];
  }
  window_.totalWidthChars = static_cast<int32_t>(sum / metrics_.aveCharWidth);
}

bool ListView::AnySelected() const {
  for (uint32_t r = 0; r < document_.recordCount; ++r)
    if (document_.index[r] & SelectedBit) return true;
  return false;
}

uint32_t ListView::SelectedCount() const {
  uint32_t count = 0;
  for (uint32_t r = 0; r < document_.recordCount; ++r)
    if (document_.index[r] & SelectedBit) ++count;
  return count;
}

void ListView::SetFilter(std::optional<RowFilter> filter) {
  if (filter && !filter->Criteria().Active()) filter.reset();
  filter_ = std::move(filter);
  RecordsChanged(RowPlacement{});
}

uint32_t ListView::IndexRowOf(uint32_t shownRow) const {
  if (!filter_) return shownRow;
  return shownRow < shownRows_.size() ? shownRows_[shownRow] : document_.recordCount;
}

uint32_t ListView::ShownRowAtOrAfter(uint32_t indexRow) const {
  if (!filter_) return std::min(indexRow, document_.recordCount);
  return static_cast<uint32_t>(std::lower_bound(shownRows_.begin(), shownRows_.end(), indexRow) - shownRows_.begin());
}

RecordIndex ListView::ShownIndex() const {
  if (!filter_) return document_.index;
  RecordIndex shown;
  shown.reserve(shownRows_.size() + 1);
  for (const uint32_t row : shownRows_) shown.push_back(document_.index[row]);
  shown.push_back(document_.index[document_.recordCount]);
  return shown;
}

void ListView::RefreshShownRows() {
  const uint32_t count = document_.recordCount;
  if (!filter_) {
    shownRows_ = {};
    window_.recordCount = count;
    return;
  }
  shownRows_ = filter_->MatchingRows(formatter_, document_.Image(), document_.index, count);
  size_t next = 0;
  for (uint32_t r = 0; r < count; ++r) {
    if (next < shownRows_.size() && shownRows_[next] == r)
      ++next;
    else
      document_.index[r] &= ~SelectedBit;
  }
  window_.recordCount = static_cast<uint32_t>(shownRows_.size());
}

PaintPlan ListView::Paint(const PixelRect& area) {
  PaintPlan plan;
  plan.area = area;
  if (window_.focusRect.bottom == 0) PlaceFirstFocus(area);

  PaintRange range = PaintRangeOf(area, window_, metrics_);
  // A delete's progress lets paints in before the window takes the new count.
  range.endRow = static_cast<int32_t>(std::min<int64_t>(range.endRow, window_.recordCount));
  const int64_t columnsLeft = ColumnsLeft(window_, metrics_);
  bool complete = true;
  for (int c = range.firstColumn; c < range.endColumn && complete; ++c)
    complete = PaintColumn(c, columnsLeft, area, range.firstRow, range.endRow, plan);

  if (complete) {
    const int64_t end = ColumnRight(window_.columnWidth, columnsLeft, window_.columnCount - 1);
    if (area.right > end)
      plan.headerCells.push_back({{ClampCoordinate(end), 0, area.right + 4, metrics_.rowHeight}, 0, {}});
  } else {
    ShowMessage(messages_, text::kOutOfMemory, "");
  }
  if (window_.focusShown)
    plan.focusMark = FocusMarkPaint{window_.focusRect, FocusInHeaderMode() ? FocusMode::Header : FocusMode::Row};
  ReportPendingNotice();
  return plan;
}

void ListView::PlaceFirstFocus(const PixelRect& area) {
  window_.focusRect = RowFocusRect(0, 0, area.right, metrics_);
  window_.focusShown = true;
}

bool ListView::PaintColumn(int column, int64_t columnsLeft, const PixelRect& area, int32_t firstRow, int32_t endRow,
                           PaintPlan& plan) {
  const KindTable& table = KindTableOf(window_.kind);
  const PixelRect cell = HeaderCellRect(window_.columnWidth, columnsLeft, column, metrics_);
  if (area.top < metrics_.rowHeight) {
    uint16_t flags = table.align[column];
    if (window_.pressedHeader == column && !window_.pressedHeaderOutside) flags |= kHeaderPressed;
    plan.headerCells.push_back({cell, flags, table.titles[column], SortIndicatorOf(window_.sortKey, column)});
  }
  const bool rightAligned = (table.align[column] & kAlignRight) != 0;
  const bool converted = formatter_.ConvertsColumn(column + 1);
  for (int32_t r = firstRow; r < endRow; ++r) {
    const uint32_t row = IndexRowOf(static_cast<uint32_t>(r));
    if (row >= document_.recordCount) break;
    const uint32_t entry = document_.index[row];
    std::optional<std::string> text = formatter_.ColumnText(document_.Image(), entry & OffsetMask, column + 1);
    if (!text) return false;
    const int top = metrics_.rowHeight + (r - window_.topRow) * metrics_.lineHeight;
    CellPaint paint;
    paint.cellRect = {cell.left, top, cell.right, top + metrics_.lineHeight};
    paint.textRect = {cell.left + metrics_.aveCharWidth / 2, top, cell.right, top + metrics_.lineHeight};
    paint.text = std::move(*text);
    paint.converted = converted;
    paint.selected = (entry & SelectedBit) != 0;
    paint.rightAligned = rightAligned;
    plan.cells.push_back(std::move(paint));
  }
  return true;
}

void ListView::ReportPendingNotice() {
  const PendingNotice notice = window_.pendingNotice;
  window_.pendingNotice = PendingNotice::None;
  if (notice == PendingNotice::Deleted) ShowMessage(messages_, text::kDeleted, PathText(window_.filePath));
  if (notice == PendingNotice::Changed) ShowMessage(messages_, text::kChanged, PathText(window_.filePath));
}

void ListView::HideFocus() {
  if (!window_.focusShown) return;
  surface_.ToggleFocusMark(window_.focusRect);
  window_.focusShown = false;
}

void ListView::ShowFocus() {
  if (window_.focusShown) return;
  surface_.ToggleFocusMark(window_.focusRect);
  window_.focusShown = true;
}

bool ListView::FocusInHeaderMode() const { return IsHeaderMode(window_.focusRect, metrics_); }

void ListView::PlaceRowFocus(int left, int right) {
  window_.focusRect = RowFocusRect(window_.focusRowOffset, left, right, metrics_);
}

void ListView::PlaceHeaderFocus() {
  // A mark that looks like header mode before any layout has no column to follow.
  if (window_.focusColumn >= window_.columnCount) return;
  const PixelRect mark =
      HeaderFocusRect(window_.columnWidth, ColumnsLeft(window_, metrics_), window_.focusColumn, metrics_);
  window_.focusRect.left = mark.left;
  window_.focusRect.right = mark.right;
}

PixelPoint ListView::FocusClickPoint() const {
  return {(window_.focusRect.left >> 1) + (window_.focusRect.right >> 1), window_.focusRect.top};
}

void ListView::InvalidateRowsArea() {
  PixelRect rows = surface_.ClientRect();
  rows.top = metrics_.rowHeight;
  surface_.Invalidate(rows, Erase::No);
}

void ListView::SelectAll() {
  for (uint32_t r = 0; r < window_.recordCount; ++r) EntryOfRow(static_cast<int32_t>(r)) |= SelectedBit;
  InvalidateRowsArea();
}

void ListView::DeselectAll() {
  for (uint32_t r = 0; r < document_.recordCount; ++r) document_.index[r] &= OffsetMask;
  InvalidateRowsArea();
}

void ListView::ShowSortFailure(const Result<Done>& sorted) {
  if (!sorted && sorted.GetError().code == ErrorCode::OutOfMemory) messages_.Show(ErrorText(sorted.GetError()));
}

void ListView::ReSort() {
  ShowSortFailure(SortRecords(document_.index, document_.recordCount, document_.Image(), window_.fileOrderKey,
                              formatter_, progress_));
  window_.previousSortKey = 0;
  window_.sortKey = 0;
  RefreshShownRows();
  InvalidateRowsArea();
}

void ListView::SortByColumn(int column) {
  ApplyHeaderClick(window_.sortKey, window_.previousSortKey, window_.fileOrderKey, column);
  ShowSortFailure(SortRecords(document_.index, document_.recordCount, document_.Image(), window_.sortKey, formatter_,
                              progress_));
  RefreshShownRows();
  InvalidateRowsArea();
}

void ListView::RecordsChanged(std::optional<RowPlacement> placement) {
  RefreshShownRows();
  PlaceRows(placement);
}

void ListView::PlaceRows(std::optional<RowPlacement> placement) {
  const uint32_t count = window_.recordCount;
  window_.scrollScale = ScrollScaleOf(count);
  const PixelRect client = surface_.ClientRect();
  window_.maxTopRow = MaxTopRow(count, VisibleRows(client.Height(), metrics_));
  if (placement) {
    window_.topRow = placement->topRow;
    window_.focusRowOffset = placement->focusRowOffset;
  }
  window_.topRow = std::clamp(window_.topRow, 0, window_.maxTopRow);
  const int64_t lastOffset = std::max<int64_t>(0, static_cast<int64_t>(count) - window_.topRow - 1);
  window_.focusRowOffset = static_cast<int32_t>(std::clamp<int64_t>(window_.focusRowOffset, 0, lastOffset));

  surface_.SetScrollRange(ScrollBar::Vertical, window_.maxTopRow / window_.scrollScale, Redraw::No);
  surface_.SetScrollPos(ScrollBar::Vertical, window_.topRow / window_.scrollScale, Redraw::Yes);
  if (!FocusInHeaderMode()) {
    HideFocus();
    PlaceRowFocus(window_.focusRect.left, window_.focusRect.right);
    ShowFocus();
  }
  surface_.Invalidate(client, Erase::Yes);
}

void ListView::ApplySave(const SavedState& saved) {
  if (saved.sortKey) {
    window_.sortKey = *saved.sortKey;
    RefreshShownRows();
    surface_.Invalidate(surface_.ClientRect(), Erase::Yes);
  }
  if (!saved.success) return;
  modified_ = false;
  if (!saved.fileTime) {
    window_.fileExists = false;
    return;
  }
  window_.filePath = saved.target;
  window_.fileTime = *saved.fileTime;
  window_.changedOnDisk = false;
  window_.fileExists = true;
}

void ListView::CheckFileOnActivation() {
  if (!window_.fileExists) return;
  const std::optional<FileTime> time = FileModificationTime(window_.filePath);
  if (!time) {
    window_.fileExists = false;
    window_.changedOnDisk = false;
    window_.pendingNotice = PendingNotice::Deleted;
  } else if (*time != window_.fileTime) {
    window_.fileTime = *time;
    window_.pendingNotice = PendingNotice::Changed;
    window_.changedOnDisk = true;
  }
  surface_.Invalidate(surface_.ClientRect(), Erase::Yes);
}

std::string ListView::DocSpec() const {
  return std::string(DocKindTag(window_.kind)) + "," + PathText(window_.filePath);
}

CloseAction ListView::CloseDecision(std::string_view title) const {
  return DecideClose(settings_.editAutosave, window_.kind, title);
}

void ListView::Dispatch(const PostedEvent& event) {
  const PixelPoint point{event.x, event.y};
  switch (event.kind) {
    case PostedKind::LeftButtonDown: LeftButtonDown(point, event.keys); break;
    case PostedKind::LeftButtonUp: LeftButtonUp(point, event.keys); break;
    case PostedKind::MouseTrack: MouseTrack(point, event.keys); break;
    case PostedKind::VScroll: VScroll(event.vScroll); break;
    case PostedKind::Size: Size(event.sizeType, event.width, event.height); break;
    case PostedKind::RightButtonDown: break;
  }
}

void ListView::PostMouse(PostedKind kind, PixelPoint point, KeyFlags keys) {
  PostedEvent event;
  event.kind = kind;
  event.x = point.x;
  event.y = point.y;
  event.keys = keys;
  surface_.Post(event);
}

void ListView::PostClick(PostedKind kind, KeyFlags keys) { PostMouse(kind, FocusClickPoint(), keys); }

}  // namespace kemx
