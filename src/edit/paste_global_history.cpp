#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "edit/paste_merges.h"
#include "shell/byte_search.h"
#include "shell/text_chunk_sort.h"

namespace kemx {
namespace {

struct HistoryLines {
  size_t urlStart = 0, urlEnd = 0;    // the second line, without its line feed
  size_t timeStart = 0, timeEnd = 0;  // the third line
};

std::optional<HistoryLines> LocateLines(ByteSpan image, size_t record, size_t end) {
  const auto lineEnd = [&](size_t from) -> std::optional<size_t> {
    const void* found = from < end ? std::memchr(image.data() + from, '\n', end - from) : nullptr;
    if (!found) return std::nullopt;
    return static_cast<const uint8_t*>(found) - image.data();
  };
  const std::optional<size_t> title = lineEnd(record);
  if (!title) return std::nullopt;
  const std::optional<size_t> url = lineEnd(*title + 1);
  if (!url) return std::nullopt;
  const std::optional<size_t> time = lineEnd(*url + 1);
  if (!time) return std::nullopt;
  return HistoryLines{*title + 1, *url, *url + 1, *time};
}

std::string_view Text(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// A text that would break the three-line layout (or that the loader refuses).
bool BreaksLayout(ByteSpan text) { return HoldsAnyOf<'\n', '\x1A', '\0'>(Text(text)); }

// The fourth line of a four-line record, as the loader takes it: an integer
// with an optional leading "-".
bool IsFourthLine(ByteSpan line) {
  const size_t digitsFrom = !line.empty() && line[0] == '-' ? 1 : 0;
  return line.size() > digitsFrom &&
         std::all_of(line.begin() + digitsFrom, line.end(), [](uint8_t byte) { return byte >= '0' && byte <= '9'; });
}

// What a record pasted into a four-line window gets when it brings none.
constexpr std::string_view kNoFourthLine = "-1";

// The pasted records the merge takes: those up to the first that fails its
// checks, without the ones whose texts would break the layout; in a
// four-line window each with its fourth line.
struct TakenPages {
  std::vector<PastedPage> pages;
  std::vector<std::string_view> fourthLines;  // one per page in a four-line window
};

TakenPages TakePages(const ClipboardBlockView& block, uint32_t heldCount, bool fourLines) {
  TakenPages taken;
  std::vector<uint32_t> numbers;  // of the taken pages in the block
  // A record takes at least 8 bytes of the block: that bounds the count.
  taken.pages.reserve(std::min<size_t>(block.recordCount, block.data.size() / 8));
  size_t recordsEnd = 8;
  uint32_t read = 0;
  ForEachPastedPage(block, [&](const PastedPage& page) {
    recordsEnd += page.size;
    if (!BreaksLayout(page.url) && !BreaksLayout(page.title)) {
      taken.pages.push_back(page);
      numbers.push_back(read);
    }
    ++read;
    // They are numbered after the held rows, in 32 bits.
    return taken.pages.size() < UINT32_MAX - heldCount;
  });
  if (!fourLines) return taken;
  // Records from a four-line window keep their own fourth lines, the rest get "-1".
  std::optional<std::vector<ByteSpan>> own;
  if (read == block.recordCount) own = ReadClipboardAppendices(block, recordsEnd);
  if (own && !std::all_of(own->begin(), own->end(), IsFourthLine)) own.reset();
  taken.fourthLines.reserve(taken.pages.size());
  for (uint32_t number : numbers) taken.fourthLines.push_back(own ? Text((*own)[number]) : kNoFourthLine);
  return taken;
}

// Where a record's time line lies in the image; it never moves, and a new
// time overwrites it only with as many digits.
struct TimeLine {
  uint32_t start = 0, length = 0;
};

// Every record the paste may find, by one number: held rows by their row
// number, the pasted records from the held count on, in block order. Numbered
// so, the smallest number among the URLs that begin with a pasted URL is the
// record the rule finds for it, held or pasted before it.
class NumberedRecords {
 public:
  NumberedRecords(const ListDocument& document, const std::vector<PastedPage>& pasted)
      : heldCount_(document.recordCount),
        urls_(size_t{document.recordCount} + pasted.size()),
        times_(urls_.size()) {
    const size_t end = document.index[heldCount_] & OffsetMask;
    keys_.reserve(urls_.size());
    for (uint32_t row = 0; row < heldCount_; ++row)
      if (const auto lines = LocateLines(document.Image(), document.index[row] & OffsetMask, end)) {
        Add(row, Text(document.Image().subspan(lines->urlStart, lines->urlEnd - lines->urlStart)));
        times_[row] = {static_cast<uint32_t>(lines->timeStart), static_cast<uint32_t>(lines->timeEnd - lines->timeStart)};
      }
    for (size_t j = 0; j < pasted.size(); ++j) Add(heldCount_ + static_cast<uint32_t>(j), Text(pasted[j].url));
  }

  // For SortTextKeys.
  size_t Length(uint32_t number) const { return urls_[number].size(); }
  uint64_t ChunkAt(uint32_t number, size_t depth) const { return ChunkOf(urls_[number], depth); }

  // For each pasted record, the smallest number whose URL begins with its URL
  // (at most its own). Sorted, the URLs that begin with a text follow it in
  // one run, so the runs nest as the prefixes do, and one pass with a stack
  // of the open prefixes folds each run's smallest number into the prefix
  // around it. Reads the URLs: call it before the image changes.
  std::vector<uint32_t> SmallestBeginningWithEachPasted() {
    // No URL holds a zero byte: the loader refuses them, and so does the paste.
    SortTextKeys<TextOrder::Bytes>(*this, keys_, false);
    std::vector<uint32_t> smallest(urls_.size() - heldCount_);
    struct Open {
      std::string_view url;
      size_t begin, end;  // the keys of this very URL
      uint32_t smallest;
    };
    std::vector<Open> open;
    const auto close = [&] {
      const Open prefix = open.back();
      open.pop_back();
      for (size_t k = prefix.begin; k < prefix.end; ++k)
        if (keys_[k].row >= heldCount_) smallest[keys_[k].row - heldCount_] = prefix.smallest;
      if (!open.empty()) open.back().smallest = std::min(open.back().smallest, prefix.smallest);
    };
    for (size_t k = 0; k < keys_.size(); ++k) {
      const uint32_t number = keys_[k].row;
      const std::string_view url = urls_[number];
      while (!open.empty() && !url.starts_with(open.back().url)) close();
      if (!open.empty() && open.back().url.size() == url.size()) {
        open.back().end = k + 1;
        open.back().smallest = std::min(open.back().smallest, number);
      } else {
        open.push_back({url, k, k + 1, number});
      }
    }
    while (!open.empty()) close();
    return smallest;
  }

  TimeLine& TimeOf(uint32_t number) { return times_[number]; }

 private:
  void Add(uint32_t number, std::string_view url) {
    urls_[number] = url;
    keys_.push_back({ChunkOf(url, 0), number});
  }

  uint32_t heldCount_;
  std::vector<std::string_view> urls_;
  std::vector<TimeLine> times_;
  std::vector<ChunkKey> keys_;
};

}  // namespace

bool MergeGlobalHistory(ListDocument& document, const ClipboardBlockView& block, HistoryLayout layout) {
  const uint32_t heldCount = document.recordCount;
  const bool fourLines = layout == HistoryLayout::FourLines;
  const TakenPages taken = TakePages(block, heldCount, fourLines);
  const std::vector<PastedPage>& pasted = taken.pages;
  if (pasted.empty()) return false;
  // Whom each pasted record finds is settled before anything changes: a
  // record it can find is held, or appended for a pasted record before it.
  NumberedRecords records(document, pasted);
  const std::vector<uint32_t> found = records.SmallestBeginningWithEachPasted();
  const auto isNew = [&](size_t j) { return found[j] == heldCount + j; };

  // The image grows once: an untitled record takes up to 70 bytes of its URL
  // as its title, its time is at most 10 digits, and three line feeds; a
  // fourth line takes its own line feed.
  size_t room = 2;
  for (size_t j = 0; j < pasted.size(); ++j) {
    const PastedPage& page = pasted[j];
    if (isNew(j))
      room += (page.title.empty() ? std::min<size_t>(page.url.size(), 70) : page.title.size()) + page.url.size() + 13 +
              (fourLines ? taken.fourthLines[j].size() + 1 : 0);
  }
  document.image.reserve(std::max<size_t>(document.image.size(), document.index[heldCount] & OffsetMask) + room);

  bool changed = false;
  std::string record;
  for (size_t j = 0; j < pasted.size(); ++j) {
    const PastedPage& page = pasted[j];
    // Unsigned: the time line holds digits only.
    char time[10];
    const auto timeLength = static_cast<uint32_t>(std::to_chars(time, time + sizeof time, page.time).ptr - time);
    if (isNew(j)) {
      const std::string_view title = page.title.empty() ? Text(page.url).substr(0, 70) : Text(page.title);
      record.assign(title).append("\n").append(Text(page.url)).append("\n").append(time, timeLength).append("\n");
      const size_t timeStart = record.size() - timeLength - 1;
      if (fourLines) record.append(taken.fourthLines[j]).append("\n");
      const uint32_t start = document.index[document.recordCount] & OffsetMask;
      if (!AppendRecord(document, ByteSpan(reinterpret_cast<const uint8_t*>(record.data()), record.size())))
        break;  // the merge ends: the data would outgrow the index's offsets
      records.TimeOf(heldCount + j) = {start + static_cast<uint32_t>(timeStart), timeLength};
      changed = true;
      continue;
    }
    const TimeLine line = records.TimeOf(found[j]);
    uint8_t* held = document.image.data() + line.start;
    if (line.length == timeLength && std::memcmp(held, time, timeLength) < 0) {
      std::memcpy(held, time, timeLength);
      changed = true;
    }
  }
  return changed;
}

}  // namespace kemx
