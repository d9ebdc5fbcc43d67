#pragma once
// Where a long text (an export, a text table) goes as it is made, so that it
// is never held whole in memory.
#include <string_view>

namespace kemx {

class TextSink {
 public:
  virtual ~TextSink() = default;
  // False when the text could not be written; the writer then stops.
  virtual bool Write(std::string_view text) = 0;
};

}  // namespace kemx
