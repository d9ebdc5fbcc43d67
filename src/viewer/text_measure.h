#pragma once
// The port that measures text in the display font: the gui implements it with
// font metrics, tests fake it with fixed widths.
#include <string_view>

#include "viewer/text_encoding.h"

namespace kemx {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of a run of bytes of Encoding() that holds no tab and
  // never ends inside a character.
  virtual int RunWidth(std::string_view bytes) const = 0;
  virtual TextEncoding Encoding() const { return TextEncoding::ShiftJis; }
};

}  // namespace kemx
