#pragma once
// Stand-ins for the text viewer's ports: a font of fixed widths and a
// surface that records what the state asks of its window.
#include <deque>
#include <optional>
#include <string_view>

#include "viewer/text_measure.h"
#include "viewer/text_viewer_state.h"
#include "viewer/text_viewer_surface.h"

namespace kemx::test {

// Every single-byte character 6 pixels wide, every double-byte one 12.
class FixedWidthMeasure final : public TextMeasure {
 public:
  static constexpr int kNarrow = 6;
  int RunWidth(std::string_view bytes) const override;
};

// LineHeight 16, AveCharWidth 6 (tab stops every 48 pixels), MaxCharWidth 12.
ListMetrics ViewerTestMetrics();

// The wrap width is the client width less MaxCharWidth and AveCharWidth.
inline constexpr int kWrapMargin = 18;

class FakeViewerSurface final : public TextViewerSurface {
 public:
  void Invalidate(EraseBackground erase) override;
  void ScrollContents(int dy) override { scrolledPixels += dy; }
  // Paints the whole client at once and runs the after-paint check, as the window does.
  void RepaintNow() override;
  void SetScrollRange(int maximum) override { scrollRange = maximum; }
  void SetScrollPos(int position) override { scrollPos = position; }
  void PlaceCaret(ViewerPoint at, int, int) override { caret = at; }
  void RemoveCaret() override { caret.reset(); }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  bool MouseCaptured() const override { return captured; }
  bool PrimaryButtonDown() const override { return buttonDown; }
  ViewerPoint CursorPosition() const override { return cursor; }
  void Post(const ViewerPostedEvent& event) override { posted.push_back(event); }

  // Hands posted events back to the state, up to `limit` of them; a close request is only recorded.
  void RunPosted(int limit = 1000);

  TextViewerState* state = nullptr;
  int clientHeight = 0;
  int erasingInvalidations = 0;
  int plainInvalidations = 0;
  int repaints = 0;
  int scrolledPixels = 0;
  int scrollRange = -1;
  int scrollPos = -1;
  std::optional<ViewerPoint> caret;
  bool captured = false;
  bool buttonDown = false;
  ViewerPoint cursor;
  bool closeRequested = false;
  std::deque<ViewerPostedEvent> posted;
};

}  // namespace kemx::test
