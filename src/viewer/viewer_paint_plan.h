#pragma once
// What a text viewer paints: pieces of line text at pixel positions.
#include <cstddef>
#include <vector>

namespace kemx {

// A run of a line without tabs, or one tab. Selected spans are drawn in the
// highlight colours over [left, right); text is drawn for runs only.
struct ViewerSpan {
  int left = 0;
  int right = 0;
  int top = 0;
  size_t offset = 0;  // into the text
  size_t length = 0;
  bool selected = false;
  bool tab = false;
};

struct ViewerPaintPlan {
  std::vector<ViewerSpan> spans;
};

}  // namespace kemx
