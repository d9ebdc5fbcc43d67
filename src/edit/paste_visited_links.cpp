#include <algorithm>
#include <array>
#include <vector>

#include "edit/paste_merges.h"
#include "edit/rows_by_key.h"

namespace kemx {
namespace {

// How many look-ups ahead the table's slots are fetched.
constexpr size_t kPrefetchDistance = 16;

struct VisitedUrl {
  size_t urlOffset = 0;
  size_t timeOffset = 0;  // of the 4 time bytes
};

std::optional<VisitedUrl> LocateUrl(ByteSpan image, uint32_t record) {
  const std::optional<uint16_t> length = ReadU16Be(image, record + 4);
  if (!length || !InBounds(image, record + 9 + size_t{*length}, 4)) return std::nullopt;
  return VisitedUrl{record + 6u, record + 9u + *length};
}

ByteSpan UrlOf(ByteSpan image, const VisitedUrl& at) {
  return image.subspan(at.urlOffset, at.timeOffset - 3 - at.urlOffset);
}

// A pasted record that passed its checks, by its place in the clipboard block.
struct PastedUrl {
  uint32_t offset = 0;  // of the URL bytes
  uint32_t length = 0;
  uint32_t time = 0;
  uint32_t hash = 0;
};

// Appends a new selected record of a URL and its time, as the browser writes it.
void AppendVisitedLink(ListDocument& document, ByteSpan url, uint32_t time) {
  const uint32_t end = document.index[document.recordCount] & OffsetMask;
  const uint32_t newEnd = end + static_cast<uint32_t>(url.size()) + 13;
  document.image.resize(size_t{newEnd} + 2);
  uint8_t* at = document.image.data() + end;
  const auto u16 = [&](size_t value) {
    *at++ = static_cast<uint8_t>(value >> 8);
    *at++ = static_cast<uint8_t>(value);
  };
  *at++ = 0x02;
  u16(url.size() + 10);
  *at++ = 0x03;
  u16(url.size());
  at = std::copy(url.begin(), url.end(), at);
  *at++ = 0x04;
  u16(4);
  for (int shift : {24, 16, 8, 0}) *at++ = static_cast<uint8_t>(time >> shift);
  at[0] = 0;
  at[1] = 0;
  document.index[document.recordCount] = end | SelectedBit;
  document.index.push_back(newEnd);
  ++document.recordCount;
  document.size = newEnd;
}

}  // namespace

bool MergeVisitedLinks(ListDocument& document, const ClipboardBlockView& block) {
  // The hashes of the pasted URLs come first, and each held URL is hashed some
  // rows ahead, so that every look-up can fetch its memory early.
  std::vector<PastedUrl> pasted;
  size_t room = 2;  // for every record the paste may add
  ForEachPastedPage(block, [&](const PastedPage& page) {
    pasted.push_back({static_cast<uint32_t>(page.url.data() - block.data.data()),
                      static_cast<uint32_t>(page.url.size()), page.time, RowsByKey::Hash(page.url)});
    room += page.url.size() + 13;
    return true;
  });

  // One look-up table instead of a search per pasted record; the first record
  // of a URL in row order is the one that counts. Rows without a URL field
  // are left out.
  const auto urlOfRow = [&](uint32_t row) {
    return UrlOf(document.Image(), *LocateUrl(document.Image(), document.index[row] & OffsetMask));
  };
  const auto heldHash = [&](uint32_t row) -> std::optional<uint32_t> {
    const std::optional<VisitedUrl> at = LocateUrl(document.Image(), document.index[row] & OffsetMask);
    if (!at) return std::nullopt;
    return RowsByKey::Hash(UrlOf(document.Image(), *at));
  };
  RowsByKey rowOfUrl(document.recordCount + pasted.size());
  std::array<std::optional<uint32_t>, kPrefetchDistance> ahead{};
  for (uint32_t row = 0; row < std::min<uint32_t>(document.recordCount, kPrefetchDistance); ++row)
    ahead[row] = heldHash(row);
  for (uint32_t row = 0; row < document.recordCount; ++row) {
    const std::optional<uint32_t> hash = ahead[row % kPrefetchDistance];
    if (row + kPrefetchDistance < document.recordCount) {
      ahead[row % kPrefetchDistance] = heldHash(row + kPrefetchDistance);
      if (ahead[row % kPrefetchDistance]) rowOfUrl.Prefetch(*ahead[row % kPrefetchDistance]);
    }
    if (hash && !rowOfUrl.Find(urlOfRow(row), *hash, urlOfRow)) rowOfUrl.Add(*hash, row);
  }

  bool changed = false;
  for (size_t n = 0; n < pasted.size(); ++n) {
    if (n + kPrefetchDistance < pasted.size()) rowOfUrl.Prefetch(pasted[n + kPrefetchDistance].hash);
    const PastedUrl& page = pasted[n];
    const ByteSpan url = block.data.subspan(page.offset, page.length);
    if (const std::optional<uint32_t> row = rowOfUrl.Find(url, page.hash, urlOfRow)) {
      const VisitedUrl at = *LocateUrl(document.Image(), document.index[*row] & OffsetMask);
      const auto held = static_cast<int32_t>(*ReadU32Be(document.Image(), at.timeOffset));
      if (static_cast<int32_t>(page.time) > held) {
        uint8_t* time = document.image.data() + at.timeOffset;
        time[0] = page.time >> 24;
        time[1] = (page.time >> 16) & 0xFF;
        time[2] = (page.time >> 8) & 0xFF;
        time[3] = page.time & 0xFF;
        document.index[*row] |= SelectedBit;
        changed = true;
      }
      continue;
    }
    if (document.image.capacity() < document.image.size() + page.length + 15) {
      // Room for all that may follow at once: the image is copied at most once.
      document.image.reserve(document.image.size() + room);
      document.index.reserve(document.index.size() + pasted.size() - n);
    }
    rowOfUrl.Add(page.hash, document.recordCount);
    AppendVisitedLink(document, url, page.time);
    changed = true;
  }
  return changed;
}

}  // namespace kemx
