/*
 * Feeds queued events to the view, and empties the call logs while leaving capture, timer and
 * queue alone.
 */
#include "fake_list_surface.h"

#include "listwin/list_view.h"

namespace kemx::test {

void FakeListSurface::RunPosted(ListView& view) {
  while (!posted.empty()) {
    const PostedEvent event = posted.front();
    // Removed before dispatch, because handling the event may post more to this deque.
    posted.pop_front();
    if (event.kind == PostedKind::RightButtonDown)
      rightButtonDowns.push_back(event);
    else
      view.Dispatch(event);
  }
}

void FakeListSurface::ClearRecords() {
  invalidations.clear();
  scrolls.clear();
  repaints = 0;
  timerStarts.clear();
  rightButtonDowns.clear();
  focusToggles = 0;
  tileRequests.clear();
}

}  // namespace kemx::test
