#pragma once
// The shortened title of a list window.
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr size_t kTitleLength = 40;

// A source shorter than 40 bytes whole; otherwise its last 40 bytes, and
// when longer than 40, its first three bytes and ".." in front of its last
// 35. Cuts never split a UTF-8 character, so a cut may keep a byte fewer.
std::string ShortenedTitle(std::string_view source);

// The text a title is made from: the folder for a cache index, else the path.
std::string TitleSource(DocKind kind, const std::filesystem::path& path);

}  // namespace kemx
