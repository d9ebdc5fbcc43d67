#include "edit/pasted_cookie_times.h"

#include <algorithm>

#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_time_size.h"
#include "formats/tagged_record.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

inline constexpr size_t kItemHeadSize = 3;
inline constexpr size_t kMaxIntegerSize = 8;
inline constexpr uint64_t kLatestNarrowTime = 0xFFFFFFFF;

bool IsTimeToRewrite(const TaggedItem& field, size_t timeSize) {
  const bool time = field.tag == kCookieExpiryTag || field.tag == kCookieLastUseTag;
  return time && !field.data.empty() && field.data.size() <= kMaxIntegerSize && field.data.size() != timeSize;
}

}  // namespace

std::optional<std::vector<uint8_t>> CookieWithTimeSize(const CookieEntry& cookie, size_t timeSize) {
  if (cookie.item.size() < kItemHeadSize) return std::nullopt;
  const ByteSpan fields = cookie.item.subspan(kItemHeadSize);
  std::vector<uint8_t> rewritten;
  ByteWriter writer(rewritten);
  bool changed = false;
  size_t walked = 0;
  TaggedItemWalker walker(fields, OneByteItems::Allowed);
  while (const std::optional<TaggedItem> field = walker.Next()) {
    walked = field->offset + field->size;
    if (!IsTimeToRewrite(*field, timeSize)) {
      writer.Bytes(fields.subspan(field->offset, field->size));
      continue;
    }
    uint64_t time = *ReadUnsignedBe(field->data, 0, field->data.size());
    if (timeSize == kNarrowCookieTimeSize) time = std::min(time, kLatestNarrowTime);
    writer.U8(field->tag).U16Be(static_cast<uint16_t>(timeSize));
    if (timeSize == kWideCookieTimeSize) writer.U32Be(static_cast<uint32_t>(time >> 32));
    writer.U32Be(static_cast<uint32_t>(time));
    changed = true;
  }
  writer.Bytes(fields.subspan(walked));  // a tail the walk could not read stays as it was
  if (!changed || rewritten.size() > UINT16_MAX) return std::nullopt;

  std::vector<uint8_t> entry;
  ByteWriter(entry).U8(cookie.item[0]).U16Be(static_cast<uint16_t>(rewritten.size())).Bytes(rewritten).Bytes(
      cookie.bytes.subspan(cookie.item.size()));
  return entry;
}

}  // namespace kemx
