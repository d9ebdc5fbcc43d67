#include "formats/global_history/global_history_index.h"

#include "shell/byte_search.h"

namespace kemx {

// A record starts after every third (or fourth) line feed, as the formatter
// counts the lines; the last three bytes are not examined, so the final line
// feed never starts an empty record.
std::optional<RecordOffsets> GlobalHistoryIndex(ByteSpan, ByteSpan data, uint32_t count,
                                                const RowFormatter& formatter) {
  const int linesPerRecord = formatter.LinesPerRecord();
  RecordOffsets index;
  index.reserve(size_t{count} + 1);
  if (count > 0) index.push_back(0);
  const size_t scanEnd = data.size() > 3 ? data.size() - 3 : 0;
  int lines = 0;
  size_t p = 0;
  while (p < scanEnd && index.size() < count) {
    const size_t found = FindAnyOf<'\n'>(data.data(), p, scanEnd);
    if (found == scanEnd) break;
    p = found + 1;
    if (++lines == linesPerRecord) {
      lines = 0;
      index.push_back(static_cast<uint32_t>(p));
    }
  }
  if (index.size() != count) return std::nullopt;
  index.push_back(static_cast<uint32_t>(data.size()));
  return index;
}

}  // namespace kemx
