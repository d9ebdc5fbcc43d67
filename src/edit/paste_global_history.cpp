#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "edit/paste_merges.h"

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
bool BreaksLayout(std::string_view text) {
  return text.find_first_of(std::string_view("\n\x1A\0", 3)) != std::string_view::npos;
}

// Finds the first row whose URL line begins with a text. Rows held when the
// paste starts are searched through a sorted table with a minimum tree over
// their rows; rows added by the paste come after all of them.
class UrlPrefixFinder {
 public:
  explicit UrlPrefixFinder(std::vector<std::pair<std::string_view, uint32_t>> held) : sorted_(std::move(held)) {
    std::sort(sorted_.begin(), sorted_.end());
    size_ = sorted_.size();
    tree_.assign(2 * size_, UINT32_MAX);
    for (size_t i = 0; i < size_; ++i) tree_[size_ + i] = sorted_[i].second;
    for (size_t i = size_; i-- > 1;) tree_[i] = std::min(tree_[2 * i], tree_[2 * i + 1]);
  }

  std::optional<uint32_t> Find(std::string_view prefix) const {
    const auto begins = [&](std::string_view url) { return url.substr(0, prefix.size()) == prefix; };
    const auto first = std::lower_bound(sorted_.begin(), sorted_.end(), prefix,
                                        [](const auto& entry, std::string_view p) { return entry.first < p; });
    const auto last = std::partition_point(first, sorted_.end(), [&](const auto& entry) { return begins(entry.first); });
    if (first != last) return MinimumRow(first - sorted_.begin(), last - sorted_.begin());
    const auto added = added_.lower_bound(std::string(prefix));
    if (added != added_.end() && begins(added->first)) return MinimumAdded(prefix, added);
    return std::nullopt;
  }

  void Add(std::string url, uint32_t row) { added_.emplace(std::move(url), row); }

 private:
  uint32_t MinimumRow(size_t from, size_t to) const {
    uint32_t best = UINT32_MAX;
    for (from += size_, to += size_; from < to; from /= 2, to /= 2) {
      if (from & 1) best = std::min(best, tree_[from++]);
      if (to & 1) best = std::min(best, tree_[--to]);
    }
    return best;
  }

  uint32_t MinimumAdded(std::string_view prefix, std::map<std::string, uint32_t>::const_iterator from) const {
    uint32_t best = UINT32_MAX;
    for (; from != added_.end() && from->first.compare(0, prefix.size(), prefix) == 0; ++from)
      best = std::min(best, from->second);
    return best;
  }

  std::vector<std::pair<std::string_view, uint32_t>> sorted_;
  size_t size_ = 0;
  std::vector<uint32_t> tree_;
  std::map<std::string, uint32_t> added_;
};

}  // namespace

bool MergeGlobalHistory(ListDocument& document, const ClipboardBlockView& block) {
  // Room for every record the paste can add, so views into the image stay
  // valid: an untitled one takes up to 70 bytes of its URL as its title, and
  // its time is at most 10 digits; three line feeds.
  const size_t end = document.index[document.recordCount] & OffsetMask;
  size_t room = 2;
  ForEachPastedPage(block, [&](const PastedPage& page) {
    room += (page.title.empty() ? std::min<size_t>(page.url.size(), 70) : page.title.size()) + page.url.size() + 13;
    return true;
  });
  document.image.reserve(std::max<size_t>(document.image.size(), end) + room);

  std::vector<std::pair<std::string_view, uint32_t>> held;
  held.reserve(document.recordCount);
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if (const auto lines = LocateLines(document.Image(), document.index[row] & OffsetMask, end))
      held.emplace_back(Text(document.Image().subspan(lines->urlStart, lines->urlEnd - lines->urlStart)), row);
  UrlPrefixFinder finder(std::move(held));

  bool changed = false;
  ForEachPastedPage(block, [&](const PastedPage& page) {
    const std::string_view url = Text(page.url);
    if (BreaksLayout(url) || BreaksLayout(Text(page.title))) return true;
    char time[16];
    // Unsigned: the time line holds digits only.
    const int timeLength = std::snprintf(time, sizeof time, "%lu", static_cast<unsigned long>(page.time));
    if (const std::optional<uint32_t> row = finder.Find(url)) {
      const size_t dataEnd = document.index[document.recordCount] & OffsetMask;
      const auto lines = LocateLines(document.Image(), document.index[*row] & OffsetMask, dataEnd);
      if (lines && lines->timeEnd - lines->timeStart == static_cast<size_t>(timeLength) &&
          std::memcmp(document.image.data() + lines->timeStart, time, timeLength) < 0) {
        std::memcpy(document.image.data() + lines->timeStart, time, timeLength);
        changed = true;
      }
      return true;
    }
    std::string record(page.title.empty() ? url.substr(0, 70) : Text(page.title));
    record.append("\n").append(url).append("\n").append(time, timeLength).append("\n");
    const uint32_t row = document.recordCount;
    if (!AppendRecord(document, ByteSpan(reinterpret_cast<const uint8_t*>(record.data()), record.size())))
      return false;  // the merge ends: the data would outgrow the index's offsets
    finder.Add(std::string(url), row);
    changed = true;
    return true;
  });
  return changed;
}

}  // namespace kemx
