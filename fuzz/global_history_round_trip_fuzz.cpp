// A global history saved and loaded again keeps its rows; the save orders
// them by date, so they are compared in any order.
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kemx::fuzz::CheckRoundTrip(kemx::DocKind::GH, "GLOBAL.DAT", "", data, size, kemx::fuzz::RowOrder::AnyOrder);
  return 0;
}
