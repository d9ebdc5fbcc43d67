#pragma once
// The names of the program's private clipboard formats.

namespace kemx {

inline constexpr const char* kRecordFormatName = "CF_KMXVLCAGH";
inline constexpr const char* kCookieFormatName = "CF_KEMCOOKIE";

}  // namespace kemx
