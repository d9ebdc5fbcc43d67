// A cookies.txt imported by the import and by the frozen plain copy of it in
// the tests: the images, counts, messages and read-error flags must be the
// same, in a fixed offset and in the library's zone.
#include <cstddef>
#include <cstdint>

#include "formats/cookies/cookie_netscape_import.h"
#include "support/cookieperf_reference_netscape_import.h"

namespace {

bool Same(const kemx::CookieConversion& a, const kemx::CookieConversion& b) {
  return a.failure.has_value() == b.failure.has_value() && a.image == b.image && a.count == b.count &&
         a.messages == b.messages && a.stoppedAtReadError == b.stoppedAtReadError;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kemx::ByteSpan file(data, size);
  const size_t start = kemx::FindNetscapeDataStart(file).value_or(0);
  kemx::NormalizedTimeZone fixed;
  fixed.timeZoneMode = 1;
  fixed.outerBias = -32400;
  for (const kemx::NormalizedTimeZone& zone : {fixed, kemx::NormalizedTimeZone{}}) {
    const kemx::CookieConversion expected = kemx::test::ReferenceNetscapeImport(file, start, "cookies.txt", zone);
    if (!Same(kemx::ImportNetscapeCookies(file, start, "cookies.txt", zone), expected)) __builtin_trap();
  }
  return 0;
}
