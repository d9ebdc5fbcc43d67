// Keyboard input of a list window: the focus cycle, clicks made up for Enter,
// Space and Shift+arrows, scroll keys, and width keys on a header cell.
#include "listwin/list_layout.h"
#include "listwin/list_view.h"

namespace kemx {

// Turns keys into focus moves, scrolling and width changes for the list window. Tab steps the
// focus through the header cells and the rows, and most other movement goes through VScroll and
// HScroll. Enter, Space and Shift+arrows post mouse clicks instead of selecting directly, so the
// mouse code stays the one place that changes the selection for them. Width keys act only with the
// focus on a header cell and the mouse free; they store the width, refresh the horizontal metrics
// and repaint before the focus mark returns.
void ListView::KeyDown(ListKey key) {
  const bool control = surface_.IsDown(PhysicalKey::Control);
  const bool shift = surface_.IsDown(PhysicalKey::Shift);
  switch (key) {
    case ListKey::Tab: {
      if (control) return;
      HideFocus();
      const int positions = window_.columnCount + 1;  // the columns, then the rows
      // Adding positions - 1 steps back without a negative remainder: with 5 columns there are 6
      // positions, and Shift+Tab from column 0 gives (0 + 5) % 6 = 5, the rows.
      window_.focusColumn = (window_.focusColumn + (shift ? positions - 1 : 1)) % positions;
      if (window_.focusColumn == window_.columnCount) {
        PlaceRowFocus(0, surface_.ClientRect().Width());
      } else {
        window_.focusRect =
            HeaderFocusRect(window_.columnWidth, ColumnsLeft(window_, metrics_), window_.focusColumn, metrics_);
      }
      ShowFocus();
      return;
    }
    case ListKey::Enter:
    case ListKey::Space: {
      if (surface_.MouseCaptured()) return;
      const KeyFlags keys = (control ? kControlFlag : 0) | (shift ? kShiftFlag : 0);
      PostClick(PostedKind::LeftButtonDown, keys);
      PostClick(PostedKind::LeftButtonUp, keys);
      return;
    }
    case ListKey::PageUp: VScroll(VScrollRequest::PageUp); return;
    case ListKey::PageDown: VScroll(VScrollRequest::PageDown); return;
    case ListKey::End:
      if (control)
        VScroll(VScrollRequest::Bottom);
      else
        HScroll(HScrollRequest::RightEnd);
      return;
    case ListKey::Home:
      if (control)
        VScroll(VScrollRequest::Top);
      else
        HScroll(HScrollRequest::LeftEnd);
      return;
    case ListKey::Left: HScroll(control ? HScrollRequest::PageLeft : HScrollRequest::LineLeft); return;
    case ListKey::Right: HScroll(control ? HScrollRequest::PageRight : HScrollRequest::LineRight); return;
    case ListKey::Up:
    case ListKey::Down: {
      // A focus mark above rowHeight lies in the header, where a made-up click would press a
      // column instead of toggling a row.
      if (shift && window_.focusRect.top >= metrics_.rowHeight) {
        // Toggles the focus row before the focus moves on.
        PostClick(PostedKind::LeftButtonDown, kControlFlag);
        PostClick(PostedKind::LeftButtonUp, kControlFlag);
      }
      // Posted rather than called, so that it runs after the two clicks; a direct VScroll would
      // move the focus before they reach the old row.
      PostedEvent scroll;
      scroll.kind = PostedKind::VScroll;
      scroll.vScroll = key == ListKey::Up ? VScrollRequest::LineUp : VScrollRequest::LineDown;
      surface_.Post(scroll);
      return;
    }
    case ListKey::Other: return;
  }
}

void ListView::Char(char character) {
  if (character == 'R' || character == 'r') {
    if (surface_.MouseCaptured()) return;
    const PixelPoint point = FocusClickPoint();
    PostedEvent details;
    details.kind = PostedKind::RightButtonDown;
    details.x = point.x;
    details.y = point.y;
    surface_.Post(details);
    return;
  }
  if (!FocusInHeaderMode() || surface_.MouseCaptured() || window_.focusColumn >= window_.columnCount) return;
  switch (character) {
    case '+': case '=': ChangeFocusedWidth(metrics_.aveCharWidth); return;
    case '-': case '_': ChangeFocusedWidth(-metrics_.aveCharWidth); return;
    case '>': case '.': ChangeFocusedWidth(1); return;
    case '<': case ',': ChangeFocusedWidth(-1); return;
    default: return;
  }
}

void ListView::ChangeFocusedWidth(int delta) {
  const int column = window_.focusColumn;
  const int width = ClampWidth(static_cast<int64_t>(window_.columnWidth[column]) + delta);
  PixelRect area = surface_.ClientRect();
  // Everything from the changed column to the right edge shifts, so the area starts just left of
  // the focused cell. It is taken before the focus rectangle is placed again.
  area.left = window_.focusRect.left - 5;
  HideFocus();
  StoreWidth(column, width);
  UpdateHorizontalMetrics(window_, surface_.ClientRect().Width(), metrics_);
  SetHorizontalBar();
  surface_.Invalidate(area, Erase::No);
  surface_.RepaintNow();
  PlaceHeaderFocus();
  ShowFocus();
}

// Does not clamp: both callers pass a width that went through ClampWidth.
void ListView::StoreWidth(int column, int width) {
  window_.columnWidth[column] = width;
  settings_.Widths(window_.kind)[column] = width;
}

}  // namespace kemx
