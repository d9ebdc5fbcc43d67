// A visited-links file (the input after the file header) saved and loaded
// again keeps its rows in file order.
#include "round_trip.h"

#include "formats/tagged_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view header(reinterpret_cast<const char*>(kemx::kVisitedLinksHeader.data()),
                                kemx::kVisitedLinksHeader.size());
  kemx::fuzz::CheckRoundTrip(kemx::DocKind::VL, "VLINK4.DAT", header, data, size, kemx::fuzz::RowOrder::Kept);
  return 0;
}
