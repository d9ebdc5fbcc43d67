#pragma once
// The way back from the display: a UTF-8 text in a code page's bytes, and
// which bytes of that code page lead a two-byte character. Through iconv, as
// CodePageDecoder reads the bytes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kemx {

// Nothing when a character has no form in the code page (or iconv does not know it).
std::optional<std::string> EncodeToCodePage(std::string_view codePage, std::string_view utf8);

// All false for a single-byte code page or one that iconv does not know.
std::array<bool, 256> LeadBytesOf(std::string_view codePage);

}  // namespace kemx
