#include <algorithm>
#include <deque>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/byte_compare.h"
#include "formats/loaded_document.h"
#include "formats/cookies/cookie_record.h"
#include "formats/cookies/cookie_time_size.h"
#include "edit/pasted_cookie_times.h"
#include "edit/paste_merges.h"
#include "document/sort_records.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

// A record of the window in file order: its bytes are either in the image or,
// once pasted, in the clipboard block.
struct WindowRecord {
  ByteSpan source;
  uint32_t offset = 0;
  uint32_t length = 0;
  uint32_t flags = 0;
  std::string location;
  std::string name;
};

// The location a pasted cookie is filed by: its headers' names alone, a blank
// before a domain label and "/" before a path component. A header's other
// fields (a domain's settings) and the 0x85 a domain may own differ between
// files that hold the same domain, and a cookies.txt import has no settings,
// so matching by them filed one cookie under two equal domains.
std::string LocationByNames(ByteSpan data, uint32_t offset) {
  std::string location;
  const CookieRecord record = CookieRecord::Read(data, offset);  // the entries live in it
  for (const CookieEntry& entry : record.Entries()) {
    if (entry.kind != CookieEntryKind::Domain && entry.kind != CookieEntryKind::Path) continue;
    const ByteSpan name = CookieHeaderName(entry.item);
    location += entry.kind == CookieEntryKind::Domain ? ' ' : '/';
    location.append(name.begin(), name.end());
  }
  return location;
}

// The bytes of a record's domain and path headers, which come first.
ByteSpan Headers(ByteSpan data, uint32_t offset) {
  size_t length = 0;
  const CookieRecord record = CookieRecord::Read(data, offset);  // the entries live in it
  for (const CookieEntry& entry : record.Entries())
    if (entry.kind == CookieEntryKind::Domain || entry.kind == CookieEntryKind::Path) length += entry.bytes.size();
  return data.subspan(offset, length);
}

// The pasted record as the window files it: under the headers the window
// files its location under, and with its times in the width of the
// window's file. Rebuilt into `store` when that changes its bytes.
void FileUnder(WindowRecord& pasted, ByteSpan headers, size_t timeSize, std::deque<std::vector<uint8_t>>& store) {
  const ByteSpan ownHeaders = Headers(pasted.source, pasted.offset);
  const CookieRecord record = CookieRecord::Read(pasted.source, pasted.offset);  // the entries live in it
  const CookieEntry* cookie = record.Cookie();
  const std::optional<std::vector<uint8_t>> retimed = cookie ? CookieWithTimeSize(*cookie, timeSize) : std::nullopt;
  if (!retimed && std::ranges::equal(headers, ownHeaders)) return;
  const ByteSpan rest = retimed ? ByteSpan(*retimed)
                                : pasted.source.subspan(pasted.offset + ownHeaders.size(), pasted.length - ownHeaders.size());
  std::vector<uint8_t>& bytes = store.emplace_back(1, 0);  // offset 0 means "no record" to a formatter
  bytes.insert(bytes.end(), headers.begin(), headers.end());
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  pasted.source = ByteSpan(bytes.data(), bytes.size());
  pasted.offset = 1;
  pasted.length = static_cast<uint32_t>(bytes.size() - 1);
}

std::string CookieKey(const std::string& location, const std::string& name) {
  return std::to_string(location.size()) + ':' + location + name;
}

// Where a new cookie goes, without a scan per pasted record. It goes before
// the first record whose location sorts after its own. Such a record is one
// of the window's own records that tops every location before it, or a
// cookie pasted before it into the same gap; cookies pasted into one gap lie
// between the locations around it and stay in ascending order there. So a
// new cookie's place is a gap between the window's own records, found once,
// and its rank among the cookies pasted into that gap, which the final order
// settles; no row number moves while the paste goes on.
class CookieLookup {
 public:
  explicit CookieLookup(const std::vector<WindowRecord>& records) : records_(records), held_(records.size()) {
    highestSoFar_.reserve(records.size());
    for (uint32_t row = 0; row < records.size(); ++row) {
      const bool higher = row == 0 || Compare(row, highestSoFar_.back()) > 0;
      highestSoFar_.push_back(higher ? row : highestSoFar_.back());
      Count(row);
    }
  }

  // The row of the window's own records that a new cookie of the location
  // goes before; the number of those rows for after the last.
  uint32_t GapOf(const std::string& location) const {
    const auto notAfter = [&](uint32_t highest) {
      return CompareTextsIgnoringAsciiCase(records_[highest].location, location) <= 0;
    };
    const auto gap = std::partition_point(highestSoFar_.begin(), highestSoFar_.end(), notAfter);
    return static_cast<uint32_t>(gap - highestSoFar_.begin());
  }

  // A window in the browser's own order is not sorted by location: a copy
  // may lie past the place a new cookie of its location would go. A pasted
  // cookie is only added when it has no copy, so its record is its cookie's first.
  std::optional<uint32_t> FirstCopy(const std::string& location, const std::string& name) const {
    const auto found = firstOfCookie_.find(CookieKey(location, name));
    if (found == firstOfCookie_.end()) return std::nullopt;
    return found->second;
  }

  uint32_t RecordsOf(const std::string& location) const {
    const auto found = recordsOfLocation_.find(location);
    return found == recordsOfLocation_.end() ? 0 : found->second;
  }

  // Follows records_[record], just added after the window's own records into gap `gap`.
  void Added(uint32_t record, uint32_t gap) {
    Count(record);
    gaps_.push_back(gap);
  }

  // Every record in file order: the window's own rows, each after the
  // cookies pasted before it, which are in ascending order of location and,
  // within one location, in the order they came.
  std::vector<uint32_t> FileOrder() const {
    std::vector<uint32_t> added(records_.size() - held_);
    std::iota(added.begin(), added.end(), held_);
    std::stable_sort(added.begin(), added.end(), [&](uint32_t a, uint32_t b) {
      if (GapOfAdded(a) != GapOfAdded(b)) return GapOfAdded(a) < GapOfAdded(b);
      return Compare(a, b) < 0;
    });
    std::vector<uint32_t> order;
    order.reserve(records_.size());
    auto next = added.begin();
    for (uint32_t row = 0; row <= held_; ++row) {
      for (; next != added.end() && GapOfAdded(*next) == row; ++next) order.push_back(*next);
      if (row < held_) order.push_back(row);
    }
    return order;
  }

 private:
  int Compare(uint32_t a, uint32_t b) const {
    return CompareTextsIgnoringAsciiCase(records_[a].location, records_[b].location);
  }
  uint32_t GapOfAdded(uint32_t record) const { return gaps_[record - held_]; }

  void Count(uint32_t record) {
    ++recordsOfLocation_[records_[record].location];
    firstOfCookie_.try_emplace(CookieKey(records_[record].location, records_[record].name), record);
  }

  const std::vector<WindowRecord>& records_;
  const uint32_t held_;  // the window's own records come first in records_
  std::vector<uint32_t> highestSoFar_;  // the row of the highest location up to each own row
  std::vector<uint32_t> gaps_;          // the gap of each added record
  std::unordered_map<std::string, uint32_t> recordsOfLocation_;
  std::unordered_map<std::string, uint32_t> firstOfCookie_;
};

// Last-used time, then expiry: the existing copy stays unless the pasted one is newer.
bool IsNewer(const RowFormatter& formatter, const WindowRecord& pasted, const WindowRecord& held) {
  for (int column : {2, 1}) {
    const uint64_t mine = formatter.NumericKey(pasted.source, pasted.offset, column).value_or(0);
    const uint64_t theirs = formatter.NumericKey(held.source, held.offset, column).value_or(0);
    if (mine != theirs) return mine > theirs;
  }
  return false;
}

void RebuildImage(ListDocument& document, const std::vector<WindowRecord>& records,
                  const std::vector<uint32_t>& fileOrder) {
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  const ByteSpan image = document.Image();
  const uint32_t first = document.recordCount > 0 ? document.index[0] & OffsetMask : end;
  std::vector<uint8_t> rebuilt(image.begin(), image.begin() + first);
  RecordIndex index;
  index.reserve(records.size() + 1);
  for (const uint32_t row : fileOrder) {
    const WindowRecord& record = records[row];
    index.push_back(static_cast<uint32_t>(rebuilt.size()) | record.flags);
    const ByteSpan bytes = record.source.subspan(record.offset, record.length);
    rebuilt.insert(rebuilt.end(), bytes.begin(), bytes.end());
  }
  const uint32_t newEnd = static_cast<uint32_t>(rebuilt.size());
  index.push_back(newEnd);
  rebuilt.insert(rebuilt.end(), image.begin() + end, image.begin() + std::max<size_t>(end, document.size));
  const size_t newSize = rebuilt.size();
  rebuilt.resize(newSize + 2, 0);
  document.image = std::move(rebuilt);
  document.index = std::move(index);
  document.recordCount = static_cast<uint32_t>(records.size());
  document.size = static_cast<uint32_t>(newSize);
}

}  // namespace

PasteResult MergeCookies(ListDocument& document, const ClipboardBlockView& block, const EditOrder& order,
                         const RowFormatter& formatter, ProgressPort& progress) {
  PasteResult result;
  if (order.sortKey != 0 &&
      !SortRecords(document.index, document.recordCount, document.Image(), order.fileOrderKey, formatter, progress)) {
    result.messages.push_back(FormatMessage(text::kOutOfMemory, ""));
    return result;
  }

  std::vector<WindowRecord> records(document.recordCount);
  for (uint32_t row = 0; row < document.recordCount; ++row) {
    WindowRecord& record = records[row];
    record.source = document.Image();
    record.offset = document.index[row] & OffsetMask;
    record.length = (document.index[row + 1] & OffsetMask) - record.offset;
    record.flags = document.index[row] & ~OffsetMask;
    if (std::optional<ComparisonText> text = formatter.Comparison(record.source, record.offset)) {
      record.location = LocationByNames(record.source, record.offset);
      record.name = std::move(text->name);
    }
  }
  CookieLookup lookup(records);
  // The headers a location is filed under, as the window first holds them: a
  // pasted cookie takes them, so a domain keeps its settings and stays one.
  std::unordered_map<std::string, ByteSpan> headersOfLocation;
  for (const WindowRecord& record : records)
    headersOfLocation.try_emplace(record.location, Headers(record.source, record.offset));
  std::deque<std::vector<uint8_t>> refiledRecords;
  const size_t timeSize = CookieTimeSizeOf(document.Image());

  // Offsets must fit the index's 28 bits: a paste that would outgrow them ends.
  size_t imageSize = size_t{document.size} + 2;
  bool outgrown = false;
  size_t position = 8;
  for (uint32_t n = 0; n < block.recordCount && block.data.size() - position >= 8; ++n) {
    const std::optional<uint32_t> length = formatter.RecordLength(block.data, static_cast<uint32_t>(position));
    if (!length || *length == 0 || !InBounds(block.data, position, *length)) break;
    std::optional<ComparisonText> text = formatter.Comparison(block.data, static_cast<uint32_t>(position));
    if (!text) break;
    WindowRecord pasted{block.data, static_cast<uint32_t>(position), *length, SelectedBit,
                        LocationByNames(block.data, static_cast<uint32_t>(position)), std::move(text->name)};
    position += *length;
    const auto filed = headersOfLocation.try_emplace(pasted.location, Headers(pasted.source, pasted.offset)).first;
    FileUnder(pasted, filed->second, timeSize, refiledRecords);

    const std::optional<uint32_t> copy = lookup.FirstCopy(pasted.location, pasted.name);
    if (copy) {
      WindowRecord& held = records[*copy];
      if (!IsNewer(formatter, pasted, held)) continue;
      const size_t grown = imageSize + pasted.length - held.length;  // the held record is part of the image
      outgrown = grown > kMaxImageSize;
      if (outgrown) break;
      imageSize = grown;
      const bool sameLength = held.length == pasted.length;
      pasted.flags = held.flags | (sameLength ? 0 : SelectedBit);
      held = std::move(pasted);
      result.changed = true;
      continue;
    }
    if (lookup.RecordsOf(pasted.location) >= kMaxCookiesPerLocation) continue;
    outgrown = imageSize + pasted.length > kMaxImageSize;
    if (outgrown) break;
    imageSize += pasted.length;
    const uint32_t gap = lookup.GapOf(pasted.location);
    records.push_back(std::move(pasted));
    lookup.Added(static_cast<uint32_t>(records.size() - 1), gap);
    result.changed = true;
  }

  if (result.changed) RebuildImage(document, records, lookup.FileOrder());
  if (outgrown) {
    result.messages.push_back(FormatMessage(text::kOutOfMemory, ""));
    return result;  // left in file order
  }
  for (SortKey key : {order.previousSortKey, order.sortKey})
    // A failed sort back leaves the window in file order: nothing to tell.
    if (key != 0)
      static_cast<void>(SortRecords(document.index, document.recordCount, document.Image(), key, formatter, progress));
  return result;
}

}  // namespace kemx
