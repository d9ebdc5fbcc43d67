// The cookie formatter over arbitrary bytes (clipboard data of other
// programs): every request at every offset stays inside the data.
#include <cstddef>
#include <cstdint>

#include "formats/cookies/cookie_formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kemx::FormatContext context;
  const kemx::CookieFormatter formatter(context);
  const kemx::ByteSpan bytes(data, size);
  for (uint32_t offset = 1; offset < size && offset < 64; ++offset) {
    for (int column = 0; column <= 11; ++column) formatter.ColumnText(bytes, offset, column);
    formatter.NumericKey(bytes, offset, 1);
    formatter.NumericKey(bytes, offset, 2);
    const uint32_t length = formatter.RecordLength(bytes, offset).value_or(0);
    if (length > size - offset) __builtin_trap();
    const auto form = formatter.ClipboardForm(bytes, offset);
    if (!form || form->size() != length) __builtin_trap();
    formatter.Comparison(bytes, offset);
  }
  return 0;
}
