#pragma once
// The port through which a text viewer's state machine acts on its window.
// The gui implements it; tests fake it.
#include "viewer/viewer_events.h"

namespace kemx {

enum class EraseBackground { No, Yes };

class TextViewerSurface {
 public:
  virtual ~TextViewerSurface() = default;

  // Marks the whole client area for the next paint.
  virtual void Invalidate(EraseBackground erase) = 0;
  // Moves the client contents by dy pixels and marks what is uncovered.
  virtual void ScrollContents(int dy) = 0;
  // Paints what is marked, now.
  virtual void RepaintNow() = 0;

  virtual void SetScrollRange(int maximum) = 0;
  virtual void SetScrollPos(int position) = 0;

  // Shows the caret (width x height pixels) at `at`, or moves it there.
  virtual void PlaceCaret(ViewerPoint at, int width, int height) = 0;
  virtual void RemoveCaret() = 0;

  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  virtual bool MouseCaptured() const = 0;
  // The primary mouse button is down now (swapped buttons taken into account).
  virtual bool PrimaryButtonDown() const = 0;
  // The pointer's position in client coordinates, now.
  virtual ViewerPoint CursorPosition() const = 0;

  // Queues a follow-up event that comes back through TextViewerState::Dispatch.
  virtual void Post(const ViewerPostedEvent& event) = 0;
};

}  // namespace kemx
