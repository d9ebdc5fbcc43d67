#include "formats/code_page_table.h"

#include <algorithm>
#include <utility>

namespace kemx {

namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kEntrySize = 6;
constexpr uint16_t kUnknown = '?';

}  // namespace

std::optional<CodePageTable> CodePageTable::Parse(ByteSpan bytes) {
  ByteReader header(bytes);
  const std::optional<uint16_t> codePage = header.U16Le();
  const std::optional<uint8_t> twoBytesFlag = header.U8();
  // The first entry's offset marks the end of the entry list.
  const std::optional<uint16_t> outputStart = ReadU16Le(bytes, kHeaderSize + 4);
  if (!codePage || !twoBytesFlag || !outputStart) return std::nullopt;
  const size_t entriesEnd = *outputStart;
  if (entriesEnd < kHeaderSize + kEntrySize || (entriesEnd - kHeaderSize) % kEntrySize != 0) return std::nullopt;
  if (entriesEnd > bytes.size()) return std::nullopt;

  const bool twoBytes = *twoBytesFlag != 0;
  const size_t width = twoBytes ? 2 : 1;
  const size_t rangeCount = (entriesEnd - kHeaderSize) / kEntrySize - 1;  // the end mark is not searched
  std::vector<Range> ranges;
  ranges.reserve(rangeCount);
  ByteReader entries(bytes, kHeaderSize);
  for (size_t i = 0; i < rangeCount; ++i) {
    const std::optional<uint16_t> first = entries.U16Le();
    const std::optional<uint16_t> last = entries.U16Le();
    const std::optional<uint16_t> offset = entries.U16Le();
    if (!first || !last || !offset || *first > *last) return std::nullopt;
    if (!ranges.empty() && *first <= ranges.back().last) return std::nullopt;
    const size_t outputSize = (static_cast<size_t>(*last - *first) + 1) * width;
    if (*offset < entriesEnd || !InBounds(bytes, *offset, outputSize)) return std::nullopt;
    ranges.push_back(Range{*first, *last, *offset});
  }
  return CodePageTable(std::vector<uint8_t>(bytes.begin(), bytes.end()), *codePage, twoBytes, std::move(ranges));
}

uint16_t CodePageTable::Lookup(uint16_t codePoint) const {
  const auto range = std::lower_bound(ranges_.begin(), ranges_.end(), codePoint,
                                      [](const Range& r, uint16_t value) { return r.last < value; });
  if (range == ranges_.end() || codePoint < range->first) return kUnknown;
  const size_t width = twoBytes_ ? 2 : 1;
  const size_t at = range->offset + static_cast<size_t>(codePoint - range->first) * width;
  if (twoBytes_) return ReadU16Le(bytes_, at).value_or(kUnknown);
  return ReadU8(bytes_, at).value_or(kUnknown);
}

}  // namespace kemx
