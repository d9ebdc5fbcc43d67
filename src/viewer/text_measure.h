#pragma once
// The port that measures text in the display font: the gui implements it with
// font metrics, tests fake it with fixed widths.
#include <string_view>

namespace kemx {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of a run of code page 932 bytes that holds no tab and
  // never ends inside a double-byte character.
  virtual int RunWidth(std::string_view bytes) const = 0;
};

}  // namespace kemx
