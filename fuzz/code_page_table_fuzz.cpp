// Arbitrary bytes as a table file; an accepted table converts a fixed text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/code_page_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<kemx::CodePageTable> table = kemx::CodePageTable::Parse(kemx::ByteSpan(data, size));
  if (!table) return 0;
  const kemx::CodePageConverter converter(std::move(*table));
  const std::string input = "caf\xC3\xA9 \xE2\x80\x94 \xE0\xB8\x81 \xEF\xBF\xBF \xC2\xA0 \xE3\x81\x82 \xED\xA0\x80";
  // The edges of every range are where an output offset could go wrong.
  for (const kemx::CodePageTable::Range& range : converter.Table().Ranges()) {
    converter.Table().Lookup(range.first);
    converter.Table().Lookup(range.last);
  }
  std::string text = input;
  converter.ConvertUtf8(text);
  if (text.size() > input.size()) std::abort();
  return 0;
}
