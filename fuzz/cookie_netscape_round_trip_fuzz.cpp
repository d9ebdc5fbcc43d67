// A Netscape cookies.txt, imported, saved as an Opera cookie file and loaded
// from it, keeps its rows in the order of the import.
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kemx::fuzz::CheckRoundTrip(kemx::DocKind::Co, "cookies.txt", "", data, size, kemx::fuzz::RowOrder::Kept);
  return 0;
}
