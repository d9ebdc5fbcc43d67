// An Opera cookie file saved and loaded again keeps every cookie under its
// own domain and path, in file order.
#include "cookie_file_input.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kemx::fuzz::CheckRoundTrip(kemx::DocKind::Co, "COOKIES4.DAT", kemx::fuzz::CookieHeaderBefore(data, size), data, size,
                             kemx::fuzz::RowOrder::Kept);
  return 0;
}
