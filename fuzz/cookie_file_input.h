#pragma once
// The input of the Opera cookie targets: a whole file when it starts with a
// header the loader accepts (the later versions' 2.1 among them), otherwise
// the items after the specified header, which is put before them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/cookies/cookie_headers.h"
#include "formats/tagged_record.h"

namespace kemx::fuzz {

inline std::string_view CookieHeaderBefore(const uint8_t* data, size_t size) {
  if (HasAcceptedHeader(ByteSpan(data, size), kAcceptedCookieHeaders)) return {};
  return std::string_view(reinterpret_cast<const char*>(kCookieFileHeader.data()), kCookieFileHeader.size());
}

}  // namespace kemx::fuzz
