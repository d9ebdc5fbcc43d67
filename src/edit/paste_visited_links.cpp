#include <string>
#include <unordered_map>
#include <vector>

#include "edit/paste_merges.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

struct VisitedUrl {
  size_t urlOffset = 0;
  size_t timeOffset = 0;  // of the 4 time bytes
};

std::optional<VisitedUrl> LocateUrl(ByteSpan image, uint32_t record) {
  const std::optional<uint16_t> length = ReadU16Be(image, record + 4);
  if (!length || !InBounds(image, record + 9 + size_t{*length}, 4)) return std::nullopt;
  return VisitedUrl{record + 6u, record + 9u + *length};
}

std::string_view Text(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

bool MergeVisitedLinks(ListDocument& document, const ClipboardBlockView& block) {
  // One look-up table instead of a search per pasted record; the first record
  // of a URL in row order is the one that counts.
  std::unordered_map<std::string, uint32_t> rowOfUrl;
  rowOfUrl.reserve(document.recordCount);
  for (uint32_t row = 0; row < document.recordCount; ++row) {
    const uint32_t record = document.index[row] & OffsetMask;
    if (const std::optional<VisitedUrl> at = LocateUrl(document.Image(), record)) {
      const size_t length = at->timeOffset - 3 - at->urlOffset;
      rowOfUrl.emplace(std::string(Text(document.Image().subspan(at->urlOffset, length))), row);
    }
  }
  bool changed = false;
  ForEachPastedPage(block, [&](const PastedPage& page) {
    const std::string url(Text(page.url));
    if (auto found = rowOfUrl.find(url); found != rowOfUrl.end()) {
      const uint32_t record = document.index[found->second] & OffsetMask;
      const VisitedUrl at = *LocateUrl(document.Image(), record);
      const auto held = static_cast<int32_t>(*ReadU32Be(document.Image(), at.timeOffset));
      if (static_cast<int32_t>(page.time) > held) {
        uint8_t* time = document.image.data() + at.timeOffset;
        time[0] = page.time >> 24;
        time[1] = (page.time >> 16) & 0xFF;
        time[2] = (page.time >> 8) & 0xFF;
        time[3] = page.time & 0xFF;
        document.index[found->second] |= SelectedBit;
        changed = true;
      }
      return true;
    }
    std::vector<uint8_t> record;
    ByteWriter writer(record);
    writer.U8(0x02).U16Be(static_cast<uint16_t>(page.url.size() + 10)).U8(0x03);
    writer.U16Be(static_cast<uint16_t>(page.url.size())).Bytes(page.url);
    writer.U8(0x04).U16Be(4).U32Be(page.time);
    rowOfUrl.emplace(url, document.recordCount);
    AppendRecord(document, record);
    changed = true;
    return true;
  });
  return changed;
}

}  // namespace kemx
