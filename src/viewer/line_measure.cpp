/*
 * Adds up the widths of the runs between tabs, moving x to the next stop at each tab.
 */
#include "viewer/line_measure.h"

#include <algorithm>

namespace kemx {

// The minimum of 1 keeps tabStop_, which AfterTab divides by, from being zero.
LineMeasure::LineMeasure(const TextMeasure& measure, int aveCharWidth)
    : measure_(&measure), encoding_(measure.Encoding()), tabStop_(8 * std::max(1, aveCharWidth)) {}

int LineMeasure::Width(std::string_view bytes) const {
  int x = 0;
  while (!bytes.empty()) {
    const size_t tab = bytes.find('\t');
    x += measure_->RunWidth(bytes.substr(0, tab));
    if (tab == std::string_view::npos) break;
    x = AfterTab(x);
    bytes.remove_prefix(tab + 1);
  }
  return x;
}

}  // namespace kemx
