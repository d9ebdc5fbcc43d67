// Any text, driven by any run of keys, clicks, drags and sizes, keeps the
// caret and the selection inside the text and on character boundaries.
// Input: 1 byte of event count (bit 6 set: the text is UTF-8, else code page
// 932), then 4 bytes per event, then the text.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "viewer/text_encoding.h"
#include "viewer/text_viewer_state.h"

namespace {

// Widths depend only on the byte length of each character, so layout is the same on every machine:
// "a" is 5 wide, and a character of two or more bytes is 10.
class NarrowFont final : public kemx::TextMeasure {
 public:
  explicit NarrowFont(kemx::TextEncoding encoding) : encoding_(encoding) {}
  int RunWidth(std::string_view bytes) const override {
    int width = 0;
    for (size_t position = 0; position < bytes.size();) {
      const size_t length = kemx::CharacterLength(encoding_, bytes, position);
      width += length >= 2 ? 10 : 5;
      // The walk ends only because each character length is at least 1.
      position += length;
    }
    return width;
  }
  kemx::TextEncoding Encoding() const override { return encoding_; }

 private:
  kemx::TextEncoding encoding_;
};

// Drawing calls are dropped; what the viewer can ask for again (capture, cursor, posted events) is
// kept, so drags and deferred events still work.
class QuietSurface final : public kemx::TextViewerSurface {
 public:
  void Invalidate(kemx::EraseBackground) override {}
  void ScrollContents(int) override {}
  void RepaintNow() override {}
  void SetScrollRange(int) override {}
  void SetScrollPos(int) override {}
  void PlaceCaret(kemx::ViewerPoint, int, int) override {}
  void RemoveCaret() override {}
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  bool MouseCaptured() const override { return captured; }
  // The button counts as held exactly while the mouse is captured.
  bool PrimaryButtonDown() const override { return captured; }
  kemx::ViewerPoint CursorPosition() const override { return cursor; }
  void Post(const kemx::ViewerPostedEvent& event) override {
    // Events past the fourth are dropped, so the queue stays bounded even if the input never
    // dispatches it.
    if (posted.size() < 4) posted.push_back(event);
  }

  bool captured = false;
  kemx::ViewerPoint cursor;
  std::deque<kemx::ViewerPostedEvent> posted;
};

bool OnBoundary(kemx::TextEncoding encoding, std::string_view text, size_t offset) {
  // An offset equal to the text size passes the first test: the caret may stand after the last
  // character. An offset already on a boundary is returned unchanged.
  return offset <= text.size() && kemx::CharacterBoundaryAtOrBefore(encoding, text, offset) == offset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The low six bits give 0 to 63 events, which leaves bit 6 for the encoding. A first byte of 67
  // means 3 events in UTF-8, with the text from byte 13.
  const size_t events = data[0] % 64;
  if (size < 1 + events * 4) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1 + events * 4), size - 1 - events * 4);
  const kemx::TextEncoding encoding = (data[0] & 64) ? kemx::TextEncoding::Utf8 : kemx::TextEncoding::ShiftJis;
  NarrowFont font(encoding);
  QuietSurface surface;
  kemx::ListMetrics metrics;
  kemx::TextViewerState state(text, font, metrics, surface);
  state.Size(200, 64);
  const std::string_view shown = state.Text();
  for (size_t i = 0; i < events; ++i) {
    const uint8_t* event = data + 1 + i * 4;
    const bool shift = event[1] & 1;
    const bool control = event[1] & 2;
    // The signed bytes give x from -512 to 508 and y from -256 to 254, so points also fall outside
    // the window on every side.
    const kemx::ViewerPoint point{static_cast<int8_t>(event[2]) * 4, static_cast<int8_t>(event[3]) * 2};
    // Set before the event, so a cursor query during it sees the same point.
    surface.cursor = point;
    switch (event[0] % 8) {
      case 0: state.KeyDown(static_cast<kemx::ViewerKey>(1 + event[1] % 8), shift, control); break;
      case 1: state.LeftButtonDown(point, shift); break;
      case 2: state.MouseMove(point); break;
      case 3: state.LeftButtonUp(point); break;
      case 4: state.Size(event[2], event[3]); break;
      case 5: state.Scroll(static_cast<kemx::ViewerScroll>(event[1] % 9), event[2]); break;
      case 6: state.Paint(0, 64); state.AfterPaint(); break;
      case 7:
        while (!surface.posted.empty()) {
          // The event leaves the queue only after its dispatch, so it still counts towards the
          // limit of four; appending to a deque keeps the reference to it valid.
          state.Dispatch(surface.posted.front());
          surface.posted.pop_front();
        }
        break;
    }
    // Checked after each event, so a broken rule stops the run at the event that caused it.
    if (state.SelectionStart() > state.SelectionEnd() || !OnBoundary(encoding, shown, state.SelectionStart()) ||
        !OnBoundary(encoding, shown, state.SelectionEnd()) || state.CaretLine() < 0 || state.CaretLine() > state.LastLine() ||
        state.TopLine() < 0 || state.TopLine() > state.LargestTopLine())
      std::abort();
  }
  return 0;
}
