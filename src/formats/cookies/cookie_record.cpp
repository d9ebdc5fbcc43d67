#include "formats/cookies/cookie_record.h"

#include <algorithm>

#include "formats/tagged_record.h"

namespace kemx {
namespace {

size_t SkipEndMarkers(ByteSpan data, size_t offset) {
  while (offset < data.size() && IsCookieEndMarker(data[offset])) ++offset;
  return offset;
}

bool ByteIs(ByteSpan data, size_t offset, uint8_t value) { return ReadU8(data, offset) == value; }

}  // namespace

CookieRecord CookieRecord::Read(ByteSpan data, size_t offset) {
  CookieRecord record;
  std::optional<CookieEntryKind> previous;
  size_t headers = 0;
  size_t position = offset;
  while (true) {
    std::optional<CookieEntryKind> kind;
    switch (ClassifyCookieItem(data, position)) {
      case CookieItemKind::DomainHeader: kind = CookieEntryKind::Domain; break;
      case CookieItemKind::PathHeader: kind = CookieEntryKind::Path; break;
      case CookieItemKind::Cookie: kind = CookieEntryKind::Cookie; break;
      default: kind = previous; break;  // an unknown item keeps the kind before it
    }
    if (!kind) break;
    const std::optional<TaggedItem> item = ReadTaggedItem(data, position, OneByteItems::NotAllowed);
    if (!item) break;
    const size_t itemLength = item->size;
    size_t end = position + itemLength;
    if (*kind == CookieEntryKind::Cookie) {
      end = SkipEndMarkers(data, end);
      record.Add(*kind, data.subspan(position, end - position), itemLength);
      break;
    }
    if (headers == kMaxCookieLevels) break;
    ++headers;
    if (*kind == CookieEntryKind::Domain && ByteIs(data, end, kCookieEndPath)) ++end;
    if (end < data.size() && IsCookieEndMarker(data[end])) {
      end = SkipEndMarkers(data, end);
      record.Add(*kind, data.subspan(position, end - position), itemLength);
      record.Add(CookieEntryKind::NoCookie, {}, 0);
      break;
    }
    record.Add(*kind, data.subspan(position, end - position), itemLength);
    previous = kind;
    position = end;
  }
  return record;
}

const CookieEntry* CookieRecord::Cookie() const {
  if (count_ == 0 || Slots()[count_ - 1].kind != CookieEntryKind::Cookie) return nullptr;
  return &Slots()[count_ - 1];
}

size_t CookieRecord::Length() const {
  size_t length = 0;
  for (const CookieEntry& entry : Entries()) length += entry.bytes.size();
  return length;
}

ByteSpan CookieHeaderName(ByteSpan header) {
  const std::optional<TaggedItemHead> name = ReadTaggedItemHead(header, 3);
  if (!name || header.size() < kCookieHeaderNameOffset) return {};
  return header.subspan(kCookieHeaderNameOffset,
                        std::min<size_t>(name->length, header.size() - kCookieHeaderNameOffset));
}

}  // namespace kemx
