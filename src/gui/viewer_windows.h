#pragma once
// Viewer windows in the order they were made.
#include <algorithm>
#include <vector>

#include "text_viewer_widget.h"

namespace kemx {

template <typename Windows>
std::vector<TextViewerWidget*> InCreationOrder(const Windows& windows) {
  std::vector<TextViewerWidget*> result(windows.begin(), windows.end());
  std::sort(result.begin(), result.end(), [](const TextViewerWidget* a, const TextViewerWidget* b) {
    return a->CreationNumber() < b->CreationNumber();
  });
  return result;
}

}  // namespace kemx
