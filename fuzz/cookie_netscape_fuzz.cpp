// Netscape cookie text files; every record of the image built is then fed to
// the formatter, and the records must tile the image exactly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_headers.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/tagged_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (kemx::HasAcceptedHeader(kemx::ByteSpan(data, size), kemx::kAcceptedCookieHeaders)) return 0;  // an Opera file
  kemx::NormalizedTimeZone zone;
  zone.timeZoneMode = 1;
  zone.outerBias = -32400;
  const kemx::LoadResult result = kemx::ConvertCookies(kemx::ByteSpan(data, size), "cookies.txt", zone);
  if (!result) return 0;
  const kemx::FormatContext context;
  const kemx::CookieFormatter formatter(context);
  const kemx::ByteSpan image(result->document.image);
  uint32_t offset = 12;
  for (uint32_t record = 0; record < result->document.count; ++record) {
    for (int column = 1; column <= 10; ++column) formatter.ColumnText(image, offset, column);
    formatter.Comparison(image, offset);
    const uint32_t length = formatter.RecordLength(image, offset).value_or(0);
    if (length == 0) __builtin_trap();
    offset += length;
  }
  if (offset != result->document.size) __builtin_trap();
  return 0;
}
