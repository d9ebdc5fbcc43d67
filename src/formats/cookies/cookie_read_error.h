#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/result.h"

namespace kemx {

// The read error at a file offset, shown "<title> ファイルの読み込みエラー @ 0X1F".
Error CookieReadError(std::string_view fileTitle, size_t offset);
std::string CookieReadErrorMessage(std::string_view fileTitle, size_t offset);

}  // namespace kemx
