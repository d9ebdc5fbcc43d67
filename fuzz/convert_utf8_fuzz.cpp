// Arbitrary bytes through ConvertUtf8 with a built-in table: the text never
// grows and nothing from its first zero byte on changes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/built_in_code_page_tables.h"
#include "formats/code_page_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const kemx::CodePageConverter converter(*kemx::CodePageTable::Parse(*kemx::BuiltInCodePageTable(1252)));
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string text = input;
  converter.ConvertUtf8(text);
  if (text.size() > input.size()) std::abort();
  const size_t zero = input.find('\0');
  if (zero != std::string::npos) {
    const std::string tail = input.substr(zero);
    if (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) std::abort();
    if (text.find('\0') != text.size() - tail.size()) std::abort();
  } else if (text.find('\0') != std::string::npos) {
    std::abort();
  }
  return 0;
}
