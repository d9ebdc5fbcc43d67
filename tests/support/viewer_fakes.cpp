/*
 * Measures text by character length, and lets the fake window call back into the viewer state for
 * painting and posted events.
 */
#include "support/viewer_fakes.h"

#include "viewer/shift_jis.h"

namespace kemx::test {

int FixedWidthMeasure::RunWidth(std::string_view bytes) const {
  int width = 0;
  for (size_t position = 0; position < bytes.size();) {
    const size_t length = CharLengthAt(bytes, position);
    // One single-byte and one double-byte character together measure 6 + 12 = 18.
    width += length == 2 ? 2 * kNarrow : kNarrow;
    position += length;
  }
  return width;
}

ListMetrics ViewerTestMetrics() {
  ListMetrics metrics;
  metrics.lineHeight = 16;
  metrics.rowHeight = 20;
  metrics.aveCharWidth = 6;
  metrics.maxCharWidth = 12;
  return metrics;
}

void FakeViewerSurface::Invalidate(EraseBackground erase) {
  ++(erase == EraseBackground::Yes ? erasingInvalidations : plainInvalidations);
}

void FakeViewerSurface::RepaintNow() {
  ++repaints;
  // Without a state attached the request is only counted.
  if (!state) return;
  state->Paint(0, clientHeight);
  state->AfterPaint();
}

void FakeViewerSurface::RunPosted(int limit) {
  // The limit ends the loop even if each handled event posts another.
  for (int i = 0; i < limit && !posted.empty(); ++i) {
    const ViewerPostedEvent event = posted.front();
    posted.pop_front();
    if (event.kind == ViewerPostedKind::Close)
      closeRequested = true;
    else if (state)
      state->Dispatch(event);
  }
}

}  // namespace kemx::test
