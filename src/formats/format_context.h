#pragma once
// What the row formatters need besides the record: the date display and the
// UTF-8 conversion of the chosen code page.
#include <string>

#include "shell/date_time.h"

namespace kemx {

class Utf8Converter {
 public:
  virtual ~Utf8Converter() = default;
  // Converts in place; the text never grows.
  virtual void ConvertUtf8(std::string& text) const = 0;
};

struct FormatContext {
  DateDisplay dates;
  bool utfDecode = false;                    // the UTFDecode setting
  const Utf8Converter* converter = nullptr;  // the active code page table, if any

  bool Converting() const { return utfDecode && converter; }
  void ConvertIfEnabled(std::string& text) const {
    if (Converting()) converter->ConvertUtf8(text);
  }
};

}  // namespace kemx
