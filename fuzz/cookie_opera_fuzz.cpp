// Opera cookie files (a whole file, or the items after the specified
// header); every record of the image built is then fed to the formatter.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cookie_file_input.h"
#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_loader.h"

namespace {

void FormatEveryRecord(const kemx::LoadedDocument& document) {
  const kemx::FormatContext context;
  const kemx::CookieFormatter formatter(context);
  const kemx::ByteSpan image(document.image);
  // Records start right after the 12-byte file header.
  uint32_t offset = 12;
  for (uint32_t record = 0; record < document.count; ++record) {
    for (int column = 1; column <= 10; ++column) formatter.ColumnText(image, offset, column);
    formatter.NumericKey(image, offset, 1);
    formatter.NumericKey(image, offset, 2);
    formatter.ClipboardForm(image, offset);
    formatter.Comparison(image, offset);
    // A record that cannot be measured becomes length 0 and traps below, as a zero length would
    // never move the walk forward.
    const uint32_t length = formatter.RecordLength(image, offset).value_or(0);
    // With size 40 and offset 12, a length of 28 passes and 29 traps. A length that passes keeps
    // offset at or below size, so the next subtraction cannot wrap.
    if (length == 0 || length > document.size - offset) __builtin_trap();
    offset += length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view header = kemx::fuzz::CookieHeaderBefore(data, size);
  std::vector<uint8_t> file(header.begin(), header.end());
  // The header is empty when the input already brings an accepted one, so the file is then the
  // input alone.
  file.insert(file.end(), data, data + size);
  const kemx::LoadResult result = kemx::ConvertCookies(file, "COOKIES4.DAT", kemx::NormalizedTimeZone{});
  if (result) FormatEveryRecord(result->document);
  return 0;
}
