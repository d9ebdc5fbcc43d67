#pragma once
// One text viewer's behaviour without a window: layout, scrolling, caret,
// keyboard and mouse selection, and the text to copy. The gui turns its
// events into these calls, paints from Paint()'s plan and implements the
// surface; events the state posts come back through Dispatch(), in order.
//
// Offsets are bytes of text in the measure's encoding. The caret and both
// selection ends only ever sit on character boundaries: never inside a
// double-byte character or a UTF-8 sequence.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "listwin/list_metrics.h"
#include "viewer/line_measure.h"
#include "viewer/line_table.h"
#include "viewer/text_viewer_surface.h"
#include "viewer/viewer_events.h"
#include "viewer/viewer_paint_plan.h"

namespace kemx {

enum class ViewerMouse { Down, Move, Up };

class TextViewerState {
 public:
  // The text ends at its first zero byte, or at its end.
  TextViewerState(std::string_view text, const TextMeasure& measure, const ListMetrics& metrics,
                  TextViewerSurface& surface);

  // The client size after a size change; lays the text out again when the width changed.
  void Size(int width, int height, bool minimised = false);
  // A new display font: lays out again at the current width and repaints all.
  void FontChanged(const ListMetrics& metrics);

  // Painting the client rows from `top` to `bottom` (pixels).
  ViewerPaintPlan Paint(int top, int bottom) const;
  // After painting: keeps a drag outside the window scrolling.
  void AfterPaint();

  void FocusIn();
  void FocusOut();

  void KeyDown(ViewerKey key, bool shift, bool control);
  void Scroll(ViewerScroll request, int thumbPosition = 0);

  void LeftButtonDown(ViewerPoint point, bool shift);
  // Moves and button up count only while the window holds the mouse capture.
  void MouseMove(ViewerPoint point) { Mouse(ViewerMouse::Move, point, false); }
  void LeftButtonUp(ViewerPoint point) { Mouse(ViewerMouse::Up, point, false); }

  void Dispatch(const ViewerPostedEvent& event);

  // The selected bytes, or nothing when the selection is empty.
  std::optional<std::string> SelectedText() const;
  bool HasSelection() const { return selectionStart_ != selectionEnd_; }

  std::string_view Text() const { return std::string_view(text_).substr(0, text_.size() - 1); }
  const LineTable& Lines() const { return lines_; }
  size_t SelectionStart() const { return selectionStart_; }
  size_t SelectionEnd() const { return selectionEnd_; }
  int SelectionDirection() const { return direction_; }
  int CaretLine() const { return caretLine_; }
  int CaretX() const { return caretX_; }
  size_t CaretOffset() const { return direction_ == 1 ? selectionEnd_ : selectionStart_; }
  int TopLine() const { return topLine_; }
  int LargestTopLine() const { return largestTopLine_; }
  int LastLine() const { return lines_.LastLine(); }

 private:
  void LayOut(int width);
  void AfterSize();
  int WrapWidth() const;
  int Rows() const;
  int WidthOf(int line, size_t count) const;
  size_t FitInLine(int line, int width) const;
  void PlaceCaret();
  void KeepCaretInView();
  void MoveCaretUp();
  void MoveCaretDown();
  void Mouse(ViewerMouse kind, ViewerPoint point, bool shift);
  size_t ColumnAt(int line, int x) const;
  void ExtendByMouse(size_t offset, bool dragging);

  std::string text_;  // the text and one terminating zero
  const TextMeasure& textMeasure_;
  LineMeasure measure_;
  ListMetrics metrics_;
  TextViewerSurface& surface_;
  LineTable lines_;

  size_t selectionStart_ = 0;
  size_t selectionEnd_ = 0;
  int direction_ = 0;  // 1 the end moves, -1 the start moves, 0 none
  int caretLine_ = 0;
  int caretX_ = 0;
  int topLine_ = 0;
  int largestTopLine_ = 0;
  int layoutWidth_ = -1;  // nothing laid out yet
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool focused_ = false;
};

}  // namespace kemx
