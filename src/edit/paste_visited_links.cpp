#include <algorithm>
#include <array>
#include <vector>

#include "formats/loaded_document.h"
#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_record.h"
#include "edit/paste_merges.h"
#include "edit/rows_by_key.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

// How many look-ups ahead the table's slots are fetched.
constexpr size_t kPrefetchDistance = 16;
constexpr uint32_t kNoRow = UINT32_MAX;

// A distinct pasted URL, by its first place in the clipboard block, and the
// row it goes to: the first held row with that URL, else the record the
// paste appends for it.
struct PastedKey {
  uint32_t offset = 0;
  uint32_t length = 0;
  uint32_t row = kNoRow;
  uint32_t timeOffset = 0;  // of the row's 4 time bytes
};

// A pasted record that passed its checks.
struct PastedVisit {
  uint32_t key = 0;
  uint32_t time = 0;
};

// A URL some records ahead of its look-up. Filled and read field by field
// in place: copying it whole would stall on the stores just made.
struct UrlAhead {
  uint32_t offset = 0;
  uint32_t length = 0;
  uint32_t hash = 0;
  uint32_t time = 0;        // pasted records: the pasted time
  uint32_t timeOffset = 0;  // held records: of the 4 time bytes
  bool found = false;
};

void LocateHeldUrl(ByteSpan image, uint32_t record, UrlAhead& url) {
  url.found = false;
  const std::optional<TaggedItemHead> head = ReadTaggedItemHead(image, record + 3);
  if (!head || !InBounds(image, record + 9 + size_t{head->length}, 4)) return;
  url.offset = record + 6;
  url.length = head->length;
  url.timeOffset = record + 9 + head->length;
  url.hash = RowsByKey::Hash(image.subspan(record + 6, head->length));
  url.found = true;
}

class VisitedLinksMerge {
 public:
  VisitedLinksMerge(ListDocument& document, const ClipboardBlockView& block)
      : document_(document),
        block_(block),
        // A record takes at least 8 bytes of the block: that bounds the count.
        keyOfUrl_(std::min<size_t>(block.recordCount, block.data.size() / 8)) {}

  bool Run() {
    ReadPastedUrls();
    if (visits_.empty()) return false;
    FindHeldRows();
    return Apply();
  }

 private:
  ByteSpan UrlOfKey(uint32_t key) const { return block_.data.subspan(keys_[key].offset, keys_[key].length); }

  // The distinct URLs of the block, each hashed some records ahead of its
  // look-up so that the look-up finds its slot fetched.
  void ReadPastedUrls() {
    const size_t bound = std::min<size_t>(block_.recordCount, block_.data.size() / 8);
    visits_.reserve(bound);
    keys_.reserve(bound);
    const auto urlOfKey = [this](uint32_t key) { return UrlOfKey(key); };
    PastedPages pages(block_, kMaxVisitedLinkLength);
    const auto readInto = [&](UrlAhead& url) {
      const std::optional<PastedPage> page = pages.Next();
      if (!page) return false;
      url.offset = static_cast<uint32_t>(page->url.data() - block_.data.data());
      url.length = static_cast<uint32_t>(page->url.size());
      url.hash = RowsByKey::Hash(page->url);
      url.time = page->time;
      keyOfUrl_.Prefetch(url.hash);
      return true;
    };
    std::array<UrlAhead, kPrefetchDistance> ahead;
    size_t read = 0;
    while (read < kPrefetchDistance && readInto(ahead[read])) ++read;
    for (size_t n = 0; n < read; ++n) {
      UrlAhead& url = ahead[n % kPrefetchDistance];
      const auto newKey = static_cast<uint32_t>(keys_.size());
      uint32_t key = keyOfUrl_.RowOfOrAdd(block_.data.subspan(url.offset, url.length), url.hash, newKey, urlOfKey);
      if (key == RowsByKey::kNotFound) {
        keys_.push_back({url.offset, url.length});
        key = newKey;
      }
      visits_.push_back({key, url.time});
      if (read == n + kPrefetchDistance && readInto(url)) ++read;
    }
  }

  // Gives each distinct URL the first row in row order that holds it; the
  // scan stops once every URL has one. Rows without a URL field are left out.
  void FindHeldRows() {
    const ByteSpan image = document_.Image();
    const RecordIndex& index = document_.index;
    const auto urlOfKey = [this](uint32_t key) { return UrlOfKey(key); };
    const uint32_t rows = document_.recordCount;
    std::array<UrlAhead, kPrefetchDistance> ahead;
    for (uint32_t row = 0; row < std::min<uint32_t>(rows, kPrefetchDistance); ++row)
      LocateHeldUrl(image, index[row] & OffsetMask, ahead[row]);
    size_t unresolved = keys_.size();
    for (uint32_t row = 0; row < rows && unresolved > 0; ++row) {
      UrlAhead& held = ahead[row % kPrefetchDistance];
      if (held.found) {
        const uint32_t key = keyOfUrl_.RowOf(image.subspan(held.offset, held.length), held.hash, urlOfKey);
        if (key != RowsByKey::kNotFound && keys_[key].row == kNoRow) {
          keys_[key].row = row;
          keys_[key].timeOffset = held.timeOffset;
          --unresolved;
        }
      }
      if (row + kPrefetchDistance < rows) {
        LocateHeldUrl(image, index[row + kPrefetchDistance] & OffsetMask, held);
        if (held.found) keyOfUrl_.Prefetch(held.hash);
      }
    }
  }

  // The image and index grow once, to their final sizes; the new records are
  // written straight into place, in the order of their first paste.
  bool Apply() {
    size_t addedBytes = 0;
    uint32_t added = 0;
    for (const PastedKey& key : keys_) {
      if (key.row != kNoRow || !Writable(key)) continue;
      addedBytes += VisitedLinkRecordSize(key.length);
      ++added;
    }
    std::vector<uint8_t>& image = document_.image;
    uint32_t end = document_.index[document_.recordCount] & OffsetMask;
    if (added > 0) {
      // Never shorter: the held time bytes must stay within the image.
      const size_t size = std::max(image.size(), end + addedBytes + 2);
      image.reserve(size);
      image.resize(size);
      image[end + addedBytes] = 0;
      image[end + addedBytes + 1] = 0;
      document_.index.reserve(document_.index.size() + added);
    }
    bool changed = false;
    for (const PastedVisit& visit : visits_) {
      PastedKey& key = keys_[visit.key];
      if (key.row == kNoRow) {
        if (!Writable(key)) continue;
        // Offsets must fit the index's 28 bits: a paste that would pass them ends here.
        if (end + VisitedLinkRecordSize(key.length) + 2 > kMaxImageSize) break;
        key.row = document_.recordCount;
        key.timeOffset = end + 9 + key.length;
        end = AppendVisitedLink(end, UrlOfKey(visit.key), visit.time);
        changed = true;
        continue;
      }
      // The time bytes were found within the image, which has only grown since.
      const auto held = static_cast<int32_t>(*ReadUnsignedBe(document_.Image(), key.timeOffset, 4));
      if (static_cast<int32_t>(visit.time) > held) {
        StoreUnsignedBe(image.data() + key.timeOffset, visit.time, 4);
        document_.index[key.row] |= SelectedBit;
        changed = true;
      }
    }
    return changed;
  }

  // A URL too long for a record the loader takes again updates a held record
  // only: it is never cut.
  static bool Writable(const PastedKey& key) { return key.length <= kMaxWrittenVisitedLinkUrl; }

  // A new selected record of a URL and its time, as the browser writes it, at
  // the end of the data; returns the new end.
  uint32_t AppendVisitedLink(uint32_t end, ByteSpan url, uint32_t time) {
    WriteVisitedLinkRecord(document_.image.data() + end, url, time);
    const uint32_t newEnd = end + static_cast<uint32_t>(VisitedLinkRecordSize(url.size()));
    document_.index[document_.recordCount] = end | SelectedBit;
    document_.index.push_back(newEnd);
    ++document_.recordCount;
    document_.size = newEnd;
    return newEnd;
  }

  ListDocument& document_;
  const ClipboardBlockView& block_;
  RowsByKey keyOfUrl_;
  std::vector<PastedKey> keys_;
  std::vector<PastedVisit> visits_;
};

}  // namespace

bool MergeVisitedLinks(ListDocument& document, const ClipboardBlockView& block) {
  return VisitedLinksMerge(document, block).Run();
}

}  // namespace kemx
