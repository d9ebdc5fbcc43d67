// Asks the cache formatter every request about arbitrary image bytes, at
// every offset that the records' own lengths lead to.
#include <cstdint>
#include <string>

#include "formats/cache/cache_formatter.h"

namespace {

class NarrowingConverter final : public kemx::Utf8Converter {
 public:
  void ConvertUtf8(std::string& text) const override {
    if (!text.empty()) text.pop_back();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const NarrowingConverter converter;
  kemx::FormatContext context;
  context.utfDecode = true;
  context.converter = &converter;
  const kemx::CacheFormatter formatter(context);
  const kemx::ByteSpan image(data, size);
  uint32_t offset = 0;
  while (offset <= size) {
    for (int column = 0; column <= 9; ++column) {
      formatter.ColumnText(image, offset, column);
      formatter.NumericKey(image, offset, column);
    }
    formatter.ClipboardForm(image, offset);
    const std::optional<uint32_t> length = formatter.RecordLength(image, offset);
    if (!length) break;
    offset += *length;
  }
  return 0;
}
