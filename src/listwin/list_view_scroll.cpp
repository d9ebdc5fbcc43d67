// Scrolling and size of a list window: vertical requests also move the focus
// row; the size decides the visible rows and both scroll ranges.
#include <algorithm>

#include "listwin/list_layout.h"
#include "listwin/list_view.h"

namespace kemx {
namespace {

// Scroll distances beyond any area repaint it whole; keep them in 16 bits.
int ScrollDistance(int64_t pixels) { return static_cast<int>(std::clamp<int64_t>(pixels, -32767, 32767)); }

}  // namespace

// Each request is turned into d, the rows the view moves, and f, the focus row's offset from the
// top row. The cases may overshoot, because ApplyVerticalDelta limits both. The focus mark is
// hidden first and comes back there, even for a request that moves nothing.
void ListView::VScroll(VScrollRequest request, int thumbPosition) {
  PixelRect rows = surface_.ClientRect();
  rows.top += metrics_.rowHeight;
  HideFocus();
  // Vertical scrolling takes the focus from the header to the rows. The mark gets the full width
  // here because ApplyVerticalDelta reuses the left and right of focusRect.
  if (FocusInHeaderMode()) {
    window_.focusRect.left = rows.left;
    window_.focusRect.right = rows.right;
    window_.focusColumn = window_.columnCount;
  }
  const bool control = surface_.IsDown(PhysicalKey::Control);
  const int64_t count = window_.recordCount;
  const int64_t top = window_.topRow;
  const int64_t maxTop = window_.maxTopRow;
  const int lineHeight = metrics_.lineHeight;
  const int64_t n = rows.Height() / lineHeight;
  int64_t f = window_.focusRowOffset;
  int64_t d = 0;

  switch (request) {
    case VScrollRequest::LineUp:
      // The focus climbs within the view first, and the view scrolls once it is on the top row.
      // With Control the view scrolls at once, until it reaches the start.
      if (f > 0 && !(control && top != 0))
        --f;
      else
        d = -1;
      break;
    case VScrollRequest::LineDown:
      d = 1;
      if (top + f < count - 1 && !(control && top != maxTop)) {
        const int bottom = window_.focusRect.bottom;
        // With room for another row below, only the focus moves down and the view stays.
        if (bottom + lineHeight < rows.bottom) {
          ++f;
          d = 0;
        }
        if (bottom + 2 > rows.bottom) {  // the focus row is cut off at the bottom
          // Scrolling by two with the offset one less still moves the focus just one row on, and
          // brings it fully into view.
          --f;
          d = 2;
        }
      }
      break;
    case VScrollRequest::PageUp: {
      // A page up keeps one row of the old view: with 10 whole rows the view moves by 9.
      const int64_t k = 1 - n;
      if (f == 0) {
        d = std::min<int64_t>(k, -1);
      } else if (top == 0) {
        f = 0;
      } else {
        // The focus reaches row 0 as the view reaches the start.
        const int64_t m = (f + top) / std::max<int64_t>(1, n) + 1;
        const int64_t s = f / m;
        d = std::min<int64_t>(s + k, -1);
        f -= s;
      }
      break;
    }
    case VScrollRequest::PageDown: {
      const int64_t k = n;
      if (k <= f) {
        d = std::max<int64_t>(1, k - 1);
      } else if (top == maxTop) {
        // May point past the last record; ApplyVerticalDelta pulls it back to that one.
        f = k;
      } else {
        // The focus reaches the last record as the view reaches the end.
        const int64_t m = (maxTop - f - top + k) / std::max<int64_t>(1, k) + 1;
        d = std::max<int64_t>(1, (f - k) / m + k);
        f += (k - f) / m;
      }
      break;
    }
    case VScrollRequest::ThumbTrack:
      // The bar counts in steps of scrollScale rows: with a scale of 4, thumb position 7 means top
      // row 28. The position is read as an unsigned 16-bit value.
      d = static_cast<int64_t>(window_.scrollScale) * static_cast<uint16_t>(thumbPosition) - top;
      f = surface_.CursorPosition().y / lineHeight - 1;
      break;
    case VScrollRequest::Top:
      d = -top;
      f = 0;
      break;
    case VScrollRequest::Bottom:
      d = maxTop - top;
      // Offset of the last record once the view is at its end: 100 records with maxTop 90 give 9.
      f = count - maxTop - 1;
      break;
    case VScrollRequest::ThumbPosition:
    case VScrollRequest::EndScroll:
      break;
  }
  ApplyVerticalDelta(d, f);
}

void ListView::ApplyVerticalDelta(int64_t delta, int64_t focusOffset) {
  PixelRect rows = surface_.ClientRect();
  rows.top += metrics_.rowHeight;
  const int64_t count = window_.recordCount;
  delta = std::min<int64_t>(delta, window_.maxTopRow - window_.topRow);
  delta = std::max<int64_t>(delta, -window_.topRow);
  // Uses the delta already limited above, since the offset must fit the records below the new top
  // row. In an empty list the outer max leaves 0.
  focusOffset = std::max<int64_t>(0, std::min<int64_t>(focusOffset, count - window_.topRow - delta - 1));
  window_.focusRowOffset = static_cast<int32_t>(focusOffset);
  PlaceRowFocus(window_.focusRect.left, window_.focusRect.right);
  ShowFocus();
  if (delta == 0) return;

  // ScrollArea moves the pixels already on screen, so a visible mark would be carried along. It is
  // shown again only after the repaint has filled the uncovered rows.
  HideFocus();
  window_.topRow += static_cast<int32_t>(delta);
  if (window_.topRow + window_.focusRowOffset > count - 1) {
    window_.focusRowOffset = static_cast<int32_t>(std::max<int64_t>(0, count - window_.topRow - 1));
    PlaceRowFocus(window_.focusRect.left, window_.focusRect.right);
  }
  // The area leaves out the header, which stays in place. A positive delta moves the rows up,
  // hence the minus sign.
  surface_.ScrollArea(0, ScrollDistance(-delta * metrics_.lineHeight), rows);
  surface_.SetScrollPos(ScrollBar::Vertical, window_.topRow / window_.scrollScale, Redraw::Yes);
  surface_.RepaintNow();
  ShowFocus();
}

void ListView::HScroll(HScrollRequest request, int thumbPosition) {
  const int32_t pos = window_.hScrollPos;
  int64_t e = 0;
  switch (request) {
    case HScrollRequest::LineLeft: e = -1; break;
    case HScrollRequest::LineRight: e = 1; break;
    case HScrollRequest::PageLeft: e = -window_.hPage; break;
    case HScrollRequest::PageRight: e = window_.hPage; break;
    case HScrollRequest::ThumbPosition: e = static_cast<int64_t>(thumbPosition) - pos; break;
    case HScrollRequest::LeftEnd: e = std::max<int64_t>(-pos, -32768); break;
    case HScrollRequest::RightEnd: e = std::min<int64_t>(window_.hScrollMax - pos, 32767); break;
    // Dragging the thumb moves nothing; the columns follow when ThumbPosition reports where it was
    // dropped.
    case HScrollRequest::ThumbTrack:
    case HScrollRequest::EndScroll: break;
  }
  e = std::min<int64_t>(e, window_.hScrollMax - pos);
  e = std::max<int64_t>(e, -pos);
  if (e == 0) return;
  HideFocus();
  window_.hScrollPos += static_cast<int32_t>(e);
  // One position is one average character width. The whole client area scrolls, as the header
  // moves with its columns, so a header focus is placed again below.
  surface_.ScrollArea(ScrollDistance(-e * metrics_.aveCharWidth), 0, surface_.ClientRect());
  SetHorizontalBar();
  if (FocusInHeaderMode()) PlaceHeaderFocus();
  ShowFocus();
}

void ListView::Size(SizeType type, int width, int height) {
  const int autoTile = settings_.docTile;
  // Only a change back to Restored asks for tiling; further size changes while restored do not.
  const bool restoredAgain = type == SizeType::Restored && window_.lastSizeType != SizeType::Restored;
  if (autoTile != 0 && (restoredAgain || type == SizeType::Minimised) && surface_.IsActiveChild() &&
      !surface_.TileOrMaximisePending())
    surface_.PostTileRequest(autoTile == 1 ? TileDirection::Horizontal : TileDirection::Vertical);
  window_.lastSizeType = type;

  const int64_t count = window_.recordCount;
  const int32_t n = VisibleRows(height, metrics_);
  // The focus row is remembered as a row of the list, so it stays on the same record when topRow
  // changes below.
  const int64_t focusRow = static_cast<int64_t>(window_.topRow) + window_.focusRowOffset;
  window_.maxTopRow = MaxTopRow(window_.recordCount, n);
  window_.topRow = std::min(window_.topRow, window_.maxTopRow);
  window_.focusRowOffset = static_cast<int32_t>(
      std::max<int64_t>(0, std::min<int64_t>(focusRow - window_.topRow, count - window_.topRow - 1)));
  UpdateHorizontalMetrics(window_, width, metrics_);
  if (n < window_.focusRowOffset) {  // the focus row would be below the window
    // Scrolls just far enough to make the focus row the last whole row: with n 10, top 0 and
    // offset 14, the top becomes 5 and the offset 9, which is still row 14.
    window_.topRow += window_.focusRowOffset - n + 1;
    window_.focusRowOffset = std::max(0, n - 1);
  }

  HideFocus();
  // A mark in the header only needs its bottom fitted to the current rowHeight; a mark on a row is
  // placed again from its offset, out to the new width.
  if (window_.focusRect.top == 4) {
    window_.focusRect.bottom = metrics_.rowHeight - 4;
  } else {
    PlaceRowFocus(window_.focusRect.left, width);
  }
  ShowFocus();

  // Each range is set without redrawing and the position then redraws, so a bar is drawn once,
  // with both values in place.
  surface_.SetScrollRange(ScrollBar::Vertical, window_.maxTopRow / window_.scrollScale, Redraw::No);
  surface_.SetScrollPos(ScrollBar::Vertical, window_.topRow / window_.scrollScale, Redraw::Yes);
  surface_.SetScrollRange(ScrollBar::Horizontal, window_.hScrollMax, Redraw::No);
  surface_.SetScrollPos(ScrollBar::Horizontal, window_.hScrollPos, Redraw::Yes);
}

void ListView::SetHorizontalBar() {
  surface_.SetScrollRange(ScrollBar::Horizontal, window_.hScrollMax, Redraw::No);
  surface_.SetScrollPos(ScrollBar::Horizontal, window_.hScrollPos, Redraw::Yes);
}

// The client size is unchanged, but running Size again works out the visible rows, scroll ranges
// and focus from the new measures.
void ListView::FontChanged(SizeType current) {
  const PixelRect client = surface_.ClientRect();
  PostedEvent size;
  size.kind = PostedKind::Size;
  size.sizeType = current;
  size.width = client.Width();
  size.height = client.Height();
  surface_.Post(size);
}

}  // namespace kemx
