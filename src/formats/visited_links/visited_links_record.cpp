#include "formats/visited_links/visited_links_record.h"

#include "formats/tagged_record.h"

namespace kemx {

std::optional<VisitedLinkRecord> ReadVisitedLinkRecord(ByteSpan image, uint32_t offset) {
  const std::optional<TaggedItemHead> head = ReadTaggedItemHead(image, offset);
  if (!head) return std::nullopt;
  const ByteSpan record = image.subspan(offset, std::min<size_t>(3u + head->length, image.size() - offset));
  const std::optional<TaggedItemHead> url = ReadTaggedItemHead(record, 3);
  if (!url) return std::nullopt;
  const size_t urlEnd = std::min<size_t>(6u + url->length, record.size());
  VisitedLinkRecord result;
  result.url = record.subspan(6, urlEnd - 6);
  result.fieldsAfterUrl = record.subspan(urlEnd);
  // The field after the URL is taken as the time without looking at its tag.
  result.visitTime = static_cast<uint32_t>(ReadUnsignedBe(result.fieldsAfterUrl, 3, 4).value_or(0));
  return result;
}

}  // namespace kemx
