#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kemx {

// "<title> ファイルの読み込みエラー @ 0X1F": the read error at a file offset.
std::string CookieReadErrorMessage(std::string_view fileTitle, size_t offset);

}  // namespace kemx
