#pragma once
// Widths of line text with tabs expanded at the default tab stops, eight
// average character widths apart, counted from the start of the run; and
// the characters of the measure's encoding.
#include <string_view>

#include "viewer/text_measure.h"

namespace kemx {

class LineMeasure {
 public:
  LineMeasure(const TextMeasure& measure, int aveCharWidth);

  // Where a tab that starts at x (from the tab origin) ends.
  int AfterTab(int x) const { return (x / tabStop_ + 1) * tabStop_; }
  int RunWidth(std::string_view bytes) const { return measure_->RunWidth(bytes); }
  int Width(std::string_view bytes) const;

  size_t CharLengthAt(std::string_view text, size_t position) const {
    return CharacterLength(encoding_, text, position);
  }
  size_t BoundaryAtOrBefore(std::string_view text, size_t limit) const {
    return CharacterBoundaryAtOrBefore(encoding_, text, limit);
  }

 private:
  const TextMeasure* measure_;
  TextEncoding encoding_;
  int tabStop_;
};

}  // namespace kemx
