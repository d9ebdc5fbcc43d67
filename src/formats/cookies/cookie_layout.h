#pragma once
// Tags of COOKIES4.DAT and of the converted cookie image, and the one rule
// that tells a domain header, a path header and a cookie apart.
#include <cstddef>
#include <cstdint>

#include "shell/byte_reader.h"

namespace kemx {

inline constexpr uint8_t kCookieDomainTag = 0x01;
inline constexpr uint8_t kCookieDomainNameTag = 0x1E;
inline constexpr uint8_t kCookiePathTag = 0x02;
inline constexpr uint8_t kCookiePathNameTag = 0x1D;
inline constexpr uint8_t kCookieRecordTag = 0x03;

inline constexpr uint8_t kCookieNameTag = 0x10;
inline constexpr uint8_t kCookieValueTag = 0x11;
inline constexpr uint8_t kCookieExpiryTag = 0x12;
inline constexpr uint8_t kCookieLastUseTag = 0x13;

inline constexpr uint8_t kCookieSecureFlag = 0x99;
inline constexpr uint8_t kCookieServerOnlyFlag = 0x9B;
inline constexpr uint8_t kCookieHttpOnlyFlag = 0xA7;  // as the browser's later versions write it

inline constexpr uint8_t kCookieEndPath = 0x85;    // also: end of a domain's own cookies
inline constexpr uint8_t kCookieEndDomain = 0x84;
inline constexpr uint8_t kCookieImageEnd = 0xFF;   // after the last record of a converted Opera file

// Domain and path levels one record may hold (the open-level stack's size).
inline constexpr size_t kMaxCookieLevels = 32;

// A domain or path header is a 3-byte item head followed by the name field's
// head (tag, 2-byte length); the name starts at this offset.
inline constexpr size_t kCookieHeaderNameOffset = 6;

enum class CookieItemKind { DomainHeader, PathHeader, Cookie, EndMarker, Other };

inline bool IsCookieEndMarker(uint8_t byte) { return byte == kCookieEndPath || byte == kCookieEndDomain; }

// Classifies the item at `offset`; a missing byte is Other.
inline CookieItemKind ClassifyCookieItem(ByteSpan data, size_t offset) {
  const std::optional<uint8_t> tag = ReadU8(data, offset);
  if (!tag) return CookieItemKind::Other;
  if (IsCookieEndMarker(*tag)) return CookieItemKind::EndMarker;
  if (*tag == kCookieRecordTag) return CookieItemKind::Cookie;
  const std::optional<uint8_t> firstField = ReadU8(data, offset + 3);
  if (*tag == kCookieDomainTag && firstField == kCookieDomainNameTag) return CookieItemKind::DomainHeader;
  if (*tag == kCookiePathTag && firstField == kCookiePathNameTag) return CookieItemKind::PathHeader;
  return CookieItemKind::Other;
}

}  // namespace kemx
