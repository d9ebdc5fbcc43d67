#pragma once
// The code pages offered for UTF-8 conversion, and loading the table of the
// chosen one: a file "<CodePage>.bin" beside the program, else a built-in table.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/code_page_converter.h"
#include "shell/messages.h"

namespace kemx {

namespace text {
inline constexpr const char* kBadCodePageTable = "%s はコードページ表として正しくありません。";
}

inline constexpr size_t kMaxCodePages = 255;

// The code page number in a table file name: leading white space, a digit
// 1 to 9, more digits, then "."; nothing when the name does not fit or the
// number does not fit 16 bits.
std::optional<uint16_t> CodePageFromFileName(std::string_view name);

// The ten built-in code pages and those of the *.bin files in the program's
// folder (taken in name order, at most 255 numbers), ascending, no duplicates.
std::vector<uint16_t> BuildCodePageList(const std::filesystem::path& programDirectory);

struct CodePageLoadResult {
  std::unique_ptr<CodePageConverter> converter;  // nothing: no table, so UTFDecode goes off
  Messages messages;                             // from reading or checking a table file
};

// A readable file "<codePage>.bin" in the program's folder replaces the
// built-in table "UC<codePage>"; a table file that is not well formed gives
// no table. A value that is not a plain file name never names a file.
CodePageLoadResult LoadCodePageTable(const std::string& codePage, const std::filesystem::path& programDirectory);

}  // namespace kemx
