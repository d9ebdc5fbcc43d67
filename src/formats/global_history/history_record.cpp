#include "formats/global_history/history_record.h"

#include <algorithm>

#include "shell/byte_search.h"

namespace kemx {

HistoryLine HistoryLineAt(ByteSpan image, size_t begin) {
  begin = std::min(begin, image.size());
  const size_t end = FindAnyOf<'\n'>(image.data(), begin, image.size());
  return {image.subspan(begin, end - begin), end < image.size() ? end + 1 : end};
}

std::optional<HistoryRecord> ReadHistoryRecord(ByteSpan image, uint32_t offset) {
  if (offset >= image.size()) return std::nullopt;
  const HistoryLine title = HistoryLineAt(image, offset);
  const HistoryLine url = HistoryLineAt(image, title.next);
  HistoryRecord record{title.text, url.text, 0, url.next};
  // Decimal digits up to the line feed (the loader lets only digits through), wrapping at 32 bits.
  for (size_t p = url.next; p < image.size() && image[p] >= '0' && image[p] <= '9'; ++p)
    record.time = record.time * 10 + (image[p] & 0x0F);
  return record;
}

}  // namespace kemx
