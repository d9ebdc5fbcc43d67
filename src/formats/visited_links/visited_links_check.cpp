#include "formats/visited_links/visited_links_check.h"

#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_headers.h"

namespace kemx {

RecordCheckOutcome CheckVisitedLinks(ByteSpan file) {
  RecordCheckOutcome outcome;
  if (!HasAcceptedHeader(file, kAcceptedVisitedLinksHeaders)) {
    outcome.errorOffset = 0;
    return outcome;
  }
  const size_t size = file.size();
  size_t offset = kVisitedLinksHeader.size();
  // While at least 9 bytes remain; a shorter tail is ignored.
  while (offset + 8 < size) {
    const TaggedItemHead record = *ReadTaggedItemHead(file, offset);
    const TaggedItemHead url = *ReadTaggedItemHead(file, offset + 3);
    const bool wellFormed = record.tag == 0x02 && url.tag == 0x03 && record.length >= 6 &&
                            record.length <= kMaxVisitedLinkLength && url.length <= kMaxVisitedLinkLength &&
                            offset + 3 + record.length <= size;
    if (!wellFormed) {
      outcome.errorOffset = static_cast<uint32_t>(offset);
      return outcome;
    }
    offset += 3 + record.length;
    ++outcome.count;
  }
  return outcome;
}

}  // namespace kemx
