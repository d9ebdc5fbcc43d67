#include "viewer/text_viewer_state.h"

#include <algorithm>

#include "viewer/fit_line.h"

namespace kemx {

TextViewerState::TextViewerState(std::string_view text, const TextMeasure& measure, const ListMetrics& metrics,
                                 TextViewerSurface& surface)
    : text_(text.substr(0, text.find('\0'))),
      textMeasure_(measure),
      measure_(measure, metrics.aveCharWidth),
      metrics_(metrics),
      surface_(surface) {
  text_.push_back('\0');
  LayOut(0);
}

int TextViewerState::WrapWidth() const { return layoutWidth_ - metrics_.maxCharWidth - metrics_.aveCharWidth; }

int TextViewerState::Rows() const { return std::max(1, clientHeight_ / metrics_.lineHeight); }

int TextViewerState::WidthOf(int line, size_t count) const {
  return measure_.Width(std::string_view(text_).substr(lines_.Start(line), count));
}

size_t TextViewerState::FitInLine(int line, int width) const {
  return FitLine(measure_, text_, lines_.Start(line), width, WordWrap::No);
}

void TextViewerState::LayOut(int width) {
  layoutWidth_ = width;
  const size_t caret = CaretOffset();
  lines_ = LayOutLines(measure_, text_, WrapWidth());
  caretLine_ = lines_.LineOf(caret);
  const size_t start = lines_.Start(caretLine_);
  caretX_ = caret > start ? WidthOf(caretLine_, caret - start) : 0;
}

void TextViewerState::Size(int width, int height, bool minimised) {
  if (!minimised && width != layoutWidth_) LayOut(width);
  clientWidth_ = width;
  clientHeight_ = height;
  AfterSize();
}

void TextViewerState::AfterSize() {
  largestTopLine_ = std::max(0, LastLine() - clientHeight_ / metrics_.lineHeight);
  topLine_ = std::min(topLine_, largestTopLine_);
  PlaceCaret();
  surface_.SetScrollRange(largestTopLine_);
  surface_.SetScrollPos(topLine_);
}

void TextViewerState::FontChanged(const ListMetrics& metrics) {
  metrics_ = metrics;
  measure_ = LineMeasure(textMeasure_, metrics.aveCharWidth);
  LayOut(layoutWidth_);
  AfterSize();
  surface_.Invalidate(EraseBackground::Yes);
}

ViewerPaintPlan TextViewerState::Paint(int top, int bottom) const {
  ViewerPaintPlan plan;
  const int lineHeight = metrics_.lineHeight;
  const int first = std::max(0, top / lineHeight + topLine_ - 1);
  const int last = std::min(LastLine(), bottom / lineHeight + topLine_);
  const std::string_view text(text_);
  for (int line = first; line <= last; ++line) {
    const size_t start = lines_.Start(line);
    const size_t end = start + lines_.Shown(line);
    ViewerSpan span;
    span.top = (line - topLine_) * lineHeight;
    int x = 2;
    // Pieces end at tabs and at the selection's ends; tabs expand from x = 2.
    for (size_t position = start; position < end;) {
      const bool selected = position >= selectionStart_ && position < selectionEnd_;
      size_t pieceEnd = end;
      if (position < selectionStart_ && HasSelection()) pieceEnd = std::min(pieceEnd, selectionStart_);
      if (selected) pieceEnd = std::min(pieceEnd, selectionEnd_);
      span.offset = position;
      span.selected = selected;
      span.left = x;
      span.tab = text[position] == '\t';
      if (span.tab) {
        span.length = 1;
        x = 2 + measure_.AfterTab(x - 2);
      } else {
        const size_t tab = text.substr(position, pieceEnd - position).find('\t');
        span.length = tab == std::string_view::npos ? pieceEnd - position : tab;
        x += measure_.RunWidth(text.substr(position, span.length));
      }
      span.right = x;
      plan.spans.push_back(span);
      position += span.length;
    }
  }
  return plan;
}

void TextViewerState::AfterPaint() {
  if (!surface_.MouseCaptured() || !surface_.PrimaryButtonDown()) return;
  const ViewerPoint pointer = surface_.CursorPosition();
  const bool below = pointer.y >= clientHeight_ && topLine_ < largestTopLine_;
  const bool above = pointer.y < 0 && topLine_ > 0;
  if (below || above) surface_.Post({ViewerPostedKind::MouseTrack, ViewerScroll::EndScroll, pointer});
}

void TextViewerState::FocusIn() {
  focused_ = true;
  PlaceCaret();
}

void TextViewerState::FocusOut() {
  focused_ = false;
  surface_.RemoveCaret();
}

void TextViewerState::PlaceCaret() {
  if (!focused_) return;
  surface_.PlaceCaret({caretX_ + 1, (caretLine_ - topLine_) * metrics_.lineHeight}, 2, metrics_.lineHeight);
}

void TextViewerState::Scroll(ViewerScroll request, int thumbPosition) {
  int step = 0;
  switch (request) {
    case ViewerScroll::LineUp: step = -1; break;
    case ViewerScroll::LineDown: step = 1; break;
    case ViewerScroll::PageUp: step = -Rows(); break;
    case ViewerScroll::PageDown: step = Rows(); break;
    case ViewerScroll::ThumbTrack: step = thumbPosition - topLine_; break;
    case ViewerScroll::Top: step = -topLine_; break;
    case ViewerScroll::Bottom: step = largestTopLine_ - topLine_; break;
    case ViewerScroll::ThumbPosition:
    case ViewerScroll::EndScroll: return;
  }
  step = std::clamp(step, -topLine_, largestTopLine_ - topLine_);
  if (step == 0) return;
  topLine_ += step;
  surface_.ScrollContents(-step * metrics_.lineHeight);
  surface_.SetScrollPos(topLine_);
  // The caret stays with its text line.
  PlaceCaret();
  surface_.RepaintNow();
}

void TextViewerState::Dispatch(const ViewerPostedEvent& event) {
  switch (event.kind) {
    case ViewerPostedKind::Scroll: Scroll(event.scroll); return;
    case ViewerPostedKind::MouseTrack: MouseMove(event.point); return;
    case ViewerPostedKind::Close: return;  // the window closes itself
  }
}

std::optional<std::string> TextViewerState::SelectedText() const {
  if (!HasSelection()) return std::nullopt;
  return text_.substr(selectionStart_, selectionEnd_ - selectionStart_);
}

}  // namespace kemx
