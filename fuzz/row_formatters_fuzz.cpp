// The formatters of both kinds on any image at any offset, as a malformed
// clipboard block or a damaged image might hand them one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/row_formatters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t offset = data[0] % (size - 1);
  // An exact-size copy, so that the sanitizer sees every read past the end.
  const std::vector<uint8_t> image(data + 1, data + size);
  const kemx::FormatContext context;
  for (kemx::DocKind kind : {kemx::DocKind::VL, kemx::DocKind::GH}) {
    const auto formatter = kemx::MakeRowFormatter(kind, context);
    for (int column = 1; column <= 4; ++column) formatter->ColumnText(image, offset, column);
    formatter->NumericKey(image, offset, 1);
    formatter->ClipboardForm(image, offset);
  }
  return 0;
}
