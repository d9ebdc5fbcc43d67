#pragma once
// The port through which a list window's state machine acts on its widget.
// The gui implements it; tests fake it.
#include "listwin/list_events.h"
#include "listwin/pixel_rect.h"

namespace kemx {

enum class Erase { No, Yes };
enum class Redraw { No, Yes };
enum class ScrollBar { Vertical, Horizontal };
enum class CursorShape { Default, Shift1, Shift2 };

class ListSurface {
 public:
  virtual ~ListSurface() = default;

  virtual PixelRect ClientRect() const = 0;
  // The pointer's position in client coordinates, now.
  virtual PixelPoint CursorPosition() const = 0;
  virtual bool IsDown(PhysicalKey key) const = 0;

  // Marks an area for the next paint; with Erase::Yes the background is cleared first.
  virtual void Invalidate(const PixelRect& area, Erase erase) = 0;
  // Moves the pixels of `area` by (dx, dy) and invalidates what is uncovered;
  // a distance at least as large as the area invalidates all of it.
  virtual void ScrollArea(int dx, int dy, const PixelRect& area) = 0;
  // Paints the invalidated areas at once (calls ListView::Paint).
  virtual void RepaintNow() = 0;

  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual bool MouseCaptured() const = 0;

  // Timer 1, the auto-scroll timer; starting it again replaces the interval.
  virtual void StartTimer(int milliseconds) = 0;
  virtual void KillTimer() = 0;

  virtual void SetCursor(CursorShape shape) = 0;

  // Queues a follow-up event (see PostedEvent).
  virtual void Post(const PostedEvent& event) = 0;

  virtual void SetScrollRange(ScrollBar bar, int maximum, Redraw redraw) = 0;
  virtual void SetScrollPos(ScrollBar bar, int position, Redraw redraw) = 0;

  // The inverted focus mark at `rect` appears or disappears: the gui redraws
  // that area; the paint plan says whether the mark is shown.
  virtual void ToggleFocusMark(const PixelRect& rect) = 0;
  // The inverted column-resize line from (x, 0) to (x, bottom).
  virtual void ShowResizeLine(int x, int bottom) = 0;
  virtual void HideResizeLine() = 0;

  // Automatic tiling: whether this window is the active child, whether a tile
  // or maximise request is already waiting, and posting a tile request to the frame.
  virtual bool IsActiveChild() const = 0;
  virtual bool TileOrMaximisePending() const = 0;
  virtual void PostTileRequest(TileDirection direction) = 0;
};

}  // namespace kemx
