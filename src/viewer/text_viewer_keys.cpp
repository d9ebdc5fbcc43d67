#include <algorithm>

#include "viewer/text_viewer_state.h"

namespace kemx {
namespace {

enum class KeyClass { Vertical, Jump, Horizontal };

KeyClass ClassOf(ViewerKey key) {
  switch (key) {
    case ViewerKey::Home:
    case ViewerKey::End: return KeyClass::Jump;
    case ViewerKey::Left:
    case ViewerKey::Right: return KeyClass::Horizontal;
    default: return KeyClass::Vertical;
  }
}

bool Extends(ViewerKey key) {
  return key == ViewerKey::Left || key == ViewerKey::Right || key == ViewerKey::Up || key == ViewerKey::Down;
}

}  // namespace

void TextViewerState::MoveCaretUp() {
  caretLine_ = std::max(0, caretLine_ - 1);
  if (caretLine_ < topLine_) Scroll(ViewerScroll::LineUp);
}

void TextViewerState::MoveCaretDown() {
  caretLine_ = std::min(LastLine(), caretLine_ + 1);
  if (caretLine_ > topLine_ + clientHeight_ / metrics_.lineHeight - 2) Scroll(ViewerScroll::LineDown);
}

void TextViewerState::KeyDown(ViewerKey key, bool shift, bool control) {
  if (key == ViewerKey::Escape) {
    surface_.Post({ViewerPostedKind::Close, ViewerScroll::EndScroll, {}});
    return;
  }
  const std::string_view text(text_);
  switch (key) {
    case ViewerKey::PageUp:
      if (topLine_ > 0) {
        const int distance = caretLine_ - topLine_;
        Scroll(ViewerScroll::PageUp);
        caretLine_ = std::max(0, topLine_ + distance);
      } else {
        caretLine_ = 0;
      }
      break;
    case ViewerKey::PageDown:
      if (topLine_ < largestTopLine_) {
        const int distance = caretLine_ - topLine_;
        Scroll(ViewerScroll::PageDown);
        caretLine_ = std::min(LastLine(), topLine_ + distance);
      } else {
        caretLine_ = LastLine();
      }
      break;
    case ViewerKey::Home:
      if (control) {
        Scroll(ViewerScroll::Top);
        caretLine_ = 0;
      }
      caretX_ = 0;
      break;
    case ViewerKey::End:
      if (control) {
        Scroll(ViewerScroll::Bottom);
        caretLine_ = LastLine();
      }
      caretX_ = WidthOf(caretLine_, lines_.Shown(caretLine_));
      break;
    case ViewerKey::Left:
      if (caretX_ > 0) {
        const size_t count = FitInLine(caretLine_, caretX_);
        const std::string_view line = text.substr(lines_.Start(caretLine_), count);
        caretX_ = WidthOf(caretLine_, count == 0 ? 0 : measure_.BoundaryAtOrBefore(line, count - 1));
      } else if (caretLine_ > 0) {
        MoveCaretUp();
        caretX_ = WidthOf(caretLine_, lines_.Shown(caretLine_));
      }
      break;
    case ViewerKey::Right: {
      const size_t start = lines_.Start(caretLine_);
      const size_t count = FitInLine(caretLine_, caretX_);
      const size_t at = start + count;
      const int width = WidthOf(caretLine_, count + std::max<size_t>(1, measure_.CharLengthAt(text, at)));
      const bool endsLine = text[at] == '\r' || text[at] == '\n' || text[at] == '\0';
      if (caretX_ < width && !endsLine && count < lines_.Length(caretLine_)) {
        caretX_ = width;
      } else if (caretLine_ < LastLine()) {
        MoveCaretDown();
        caretX_ = 0;
      }
      break;
    }
    case ViewerKey::Up: MoveCaretUp(); break;
    case ViewerKey::Down: MoveCaretDown(); break;
    case ViewerKey::Escape: break;
  }

  const size_t count = std::min(FitInLine(caretLine_, caretX_ + 1), lines_.Length(caretLine_));
  const size_t caret = lines_.Start(caretLine_) + count;
  if (ClassOf(key) == KeyClass::Vertical) caretX_ = WidthOf(caretLine_, count);

  if (Extends(key) && shift) {
    if (direction_ == 0 && caret != selectionStart_) direction_ = 1;
    if (direction_ == 1)
      selectionEnd_ = caret;
    else if (direction_ == -1)
      selectionStart_ = caret;
    else
      selectionStart_ = selectionEnd_ = caret;
    if (selectionEnd_ < selectionStart_) {
      std::swap(selectionStart_, selectionEnd_);
      direction_ = -direction_;
    }
    surface_.Invalidate(EraseBackground::No);
  } else {
    const bool hadDirection = direction_ != 0;
    selectionStart_ = selectionEnd_ = caret;
    direction_ = 0;
    if (hadDirection) surface_.Invalidate(EraseBackground::Yes);
  }
  KeepCaretInView();
  PlaceCaret();
}

void TextViewerState::KeepCaretInView() {
  const int rows = Rows();
  int top = topLine_;
  if (caretLine_ < top)
    top = caretLine_;
  else if (caretLine_ >= top + rows)
    top = std::min(largestTopLine_, caretLine_ - rows + 1);
  if (top == topLine_) return;
  topLine_ = top;
  surface_.SetScrollPos(topLine_);
  surface_.Invalidate(EraseBackground::Yes);
}

}  // namespace kemx
