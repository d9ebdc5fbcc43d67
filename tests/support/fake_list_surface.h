/*
 * Replaces a real window with plain public fields. A test sets the inputs, such as the client
 * area, cursor and held keys, and the query overrides return them unchanged. The command overrides
 * either append to a log, bump a counter or overwrite a current value. Nothing happens by itself:
 * a started timer does not fire, and a posted event waits in the deque until RunPosted is called.
 */
#pragma once
// A list window surface that records what the state machine asks of it and
// runs posted events on request, in the order posted.
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "listwin/list_surface.h"

namespace kemx {
class ListView;
}

namespace kemx::test {

struct Invalidation {
  PixelRect area;
  Erase erase;
};

struct ScrollCall {
  int dx;
  int dy;
  PixelRect area;
};

class FakeListSurface final : public ListSurface {
 public:
  PixelRect client{0, 0, 400, 180};
  PixelPoint cursor;
  std::set<PhysicalKey> keysDown;
  bool activeChild = true;
  bool tilePending = false;

  std::vector<Invalidation> invalidations;
  std::vector<ScrollCall> scrolls;
  int repaints = 0;
  bool captured = false;
  std::optional<int> timer;  // interval of the running timer
  // Keeps the interval of each start, so a restart with the same interval still shows here when
  // the timer field looks unchanged.
  std::vector<int> timerStarts;
  CursorShape cursorShape = CursorShape::Default;
  std::deque<PostedEvent> posted;
  // RunPosted moves right-button events here instead of dispatching them to the view.
  std::vector<PostedEvent> rightButtonDowns;
  int vRange = 0, vPos = 0, hRange = 0, hPos = 0;
  int focusToggles = 0;
  std::optional<int> resizeLineX;
  std::vector<TileDirection> tileRequests;

  // Dispatches posted events (and those they post) until none is left.
  void RunPosted(ListView& view);
  // Empties the logs and counters only; scroll ranges and positions, the timer, capture, cursor
  // shape, resize line and queued events describe the present state and stay.
  void ClearRecords();

  PixelRect ClientRect() const override { return client; }
  PixelPoint CursorPosition() const override { return cursor; }
  bool IsDown(PhysicalKey key) const override { return keysDown.contains(key); }
  void Invalidate(const PixelRect& area, Erase erase) override { invalidations.push_back({area, erase}); }
  void ScrollArea(int dx, int dy, const PixelRect& area) override { scrolls.push_back({dx, dy, area}); }
  void RepaintNow() override { ++repaints; }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  bool MouseCaptured() const override { return captured; }
  void StartTimer(int milliseconds) override {
    timer = milliseconds;
    timerStarts.push_back(milliseconds);
  }
  void KillTimer() override { timer.reset(); }
  void SetCursor(CursorShape shape) override { cursorShape = shape; }
  void Post(const PostedEvent& event) override { posted.push_back(event); }
  void SetScrollRange(ScrollBar bar, int maximum, Redraw) override {
    (bar == ScrollBar::Vertical ? vRange : hRange) = maximum;
  }
  void SetScrollPos(ScrollBar bar, int position, Redraw) override {
    (bar == ScrollBar::Vertical ? vPos : hPos) = position;
  }
  void ToggleFocusMark(const PixelRect&) override { ++focusToggles; }
  void ShowResizeLine(int x, int) override { resizeLineX = x; }
  void HideResizeLine() override { resizeLineX.reset(); }
  bool IsActiveChild() const override { return activeChild; }
  bool TileOrMaximisePending() const override { return tilePending; }
  void PostTileRequest(TileDirection direction) override { tileRequests.push_back(direction); }
};

}  // namespace kemx::test
