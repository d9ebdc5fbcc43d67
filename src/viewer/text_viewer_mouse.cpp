#include <algorithm>
#include <vector>

#include "viewer/fit_line.h"
#include "viewer/text_viewer_state.h"

namespace kemx {

void TextViewerState::LeftButtonDown(ViewerPoint point, bool shift) { Mouse(ViewerMouse::Down, point, shift); }

size_t TextViewerState::ColumnAt(int line, int x) const {
  // The last character boundary of the shown part whose width stays below
  // the pointer plus a third of a character.
  std::vector<size_t> counts;
  CharBoundaries(measure_, text_, lines_.Start(line), lines_.Shown(line), counts);
  const int limit = x + metrics_.aveCharWidth / 3;
  const auto first = std::partition_point(counts.begin() + 1, counts.end(),
                                          [&](size_t count) { return WidthOf(line, count) < limit; });
  return *(first - 1);
}

void TextViewerState::Mouse(ViewerMouse kind, ViewerPoint point, bool shift) {
  if (kind != ViewerMouse::Down && !surface_.MouseCaptured()) return;
  if (point.y >= clientHeight_)
    surface_.Post({ViewerPostedKind::Scroll, ViewerScroll::LineDown, {}});
  else if (point.y < 0)
    surface_.Post({ViewerPostedKind::Scroll, ViewerScroll::LineUp, {}});

  const int oldLine = caretLine_;
  const size_t oldStart = selectionStart_;
  const size_t oldEnd = selectionEnd_;
  const int row = std::max(0, std::min(point.y, clientHeight_) / metrics_.lineHeight);
  caretLine_ = std::min(LastLine(), row + topLine_);
  const size_t column = ColumnAt(caretLine_, std::clamp(point.x, 0, std::max(0, clientWidth_)));
  const size_t offset = lines_.Start(caretLine_) + column;
  if (kind == ViewerMouse::Down && !shift) {
    selectionStart_ = selectionEnd_ = offset;
    direction_ = 0;
  } else {
    ExtendByMouse(offset, kind != ViewerMouse::Down);
  }
  caretX_ = WidthOf(caretLine_, column);
  PlaceCaret();
  if (kind == ViewerMouse::Down) surface_.CaptureMouse();
  if (kind == ViewerMouse::Up) surface_.ReleaseMouse();
  if (kind != ViewerMouse::Move)
    surface_.Invalidate(EraseBackground::Yes);
  else if (caretLine_ != oldLine || selectionStart_ != oldStart || selectionEnd_ != oldEnd)
    surface_.Invalidate(EraseBackground::No);
}

void TextViewerState::ExtendByMouse(size_t offset, bool dragging) {
  const bool inside = (offset > selectionStart_ && offset <= selectionEnd_) ||
                      (offset == selectionStart_ && selectionStart_ != selectionEnd_);
  if (inside) {
    if (direction_ == 1) selectionEnd_ = offset;
    if (direction_ == -1) selectionStart_ = offset;
  } else if (offset > selectionEnd_) {
    // A drag that jumps past its anchor keeps the anchor, whatever the pointer's speed.
    if (dragging && direction_ == -1) selectionStart_ = selectionEnd_;
    selectionEnd_ = offset;
    direction_ = 1;
  } else if (offset < selectionStart_) {
    if (dragging && direction_ == 1) selectionEnd_ = selectionStart_;
    selectionStart_ = offset;
    direction_ = -1;
  }
}

}  // namespace kemx
