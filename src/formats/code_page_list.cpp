#include "formats/code_page_list.h"

#include <algorithm>
#include <system_error>

#include "formats/built_in_code_page_tables.h"
#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {

namespace {

constexpr std::string_view kTableExtension = ".bin";

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The names of the regular files in a folder, in name order so that the
// first 255 numbers do not depend on the file system's listing order.
std::vector<std::string> RegularFileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code typeError;
    if (entry->is_regular_file(typeError)) names.push_back(PathText(entry->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The table file of a code page: the exact name, else one that differs only
// in case, as the platform's own file names would match.
std::optional<std::filesystem::path> FindTableFile(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  const std::filesystem::path exact = folder / PathFromText(name);
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  for (const std::string& candidate : RegularFileNames(folder)) {
    if (EqualsIgnoringAsciiCase(candidate, name)) return folder / PathFromText(candidate);
  }
  return std::nullopt;
}

// The setting comes from outside: only a plain name may become a file name.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// The built-in tables are named "UC" and the number as written in decimal.
std::optional<uint16_t> BuiltInNumber(std::string_view codePage) {
  if (codePage.empty() || codePage.size() > 5 || codePage.front() == '0') return std::nullopt;
  uint32_t number = 0;
  for (char c : codePage) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + static_cast<uint32_t>(c - '0');
  }
  if (number > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(number);
}

std::unique_ptr<CodePageConverter> MakeConverter(ByteSpan bytes) {
  std::optional<CodePageTable> table = CodePageTable::Parse(bytes);
  if (!table) return nullptr;
  return std::make_unique<CodePageConverter>(std::move(*table));
}

}  // namespace

std::optional<uint16_t> CodePageFromFileName(std::string_view name) {
  size_t at = 0;
  while (at < name.size() && IsWhiteSpace(name[at])) ++at;
  if (at >= name.size() || name[at] < '1' || name[at] > '9') return std::nullopt;
  uint32_t number = 0;
  for (; at < name.size() && IsDigit(name[at]); ++at) {
    number = number * 10 + static_cast<uint32_t>(name[at] - '0');
    if (number > 0xFFFF) return std::nullopt;
  }
  if (at >= name.size() || name[at] != '.') return std::nullopt;
  return static_cast<uint16_t>(number);
}

std::vector<uint16_t> BuildCodePageList(const std::filesystem::path& programDirectory) {
  std::vector<uint16_t> list(kBuiltInCodePages.begin(), kBuiltInCodePages.end());
  for (const std::string& name : RegularFileNames(programDirectory)) {
    if (list.size() >= kMaxCodePages) break;
    if (!EndsWithIgnoringAsciiCase(name, kTableExtension)) continue;
    if (const std::optional<uint16_t> number = CodePageFromFileName(name)) list.push_back(*number);
  }
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  list.shrink_to_fit();
  return list;
}

CodePageLoadResult LoadCodePageTable(const std::string& codePage, const std::filesystem::path& programDirectory) {
  CodePageLoadResult result;
  if (IsPlainFileName(codePage)) {
    const std::string fileName = codePage + std::string(kTableExtension);
    if (const std::optional<std::filesystem::path> path = FindTableFile(programDirectory, fileName)) {
      WholeFileResult read = ReadWholeFile(*path, fileName);
      result.messages = std::move(read.messages);
      if (read.file) {
        // ReadWholeFile adds a terminating zero that is not part of the table.
        const ByteSpan bytes(read.file->bytes.data(), read.file->bytes.size() - 1);
        result.converter = MakeConverter(bytes);
        if (!result.converter) result.messages.push_back(FormatMessage(text::kBadCodePageTable, fileName));
        return result;
      }
    }
  }
  if (const std::optional<uint16_t> number = BuiltInNumber(codePage)) {
    if (const std::optional<std::span<const uint8_t>> table = BuiltInCodePageTable(*number)) {
      result.converter = MakeConverter(*table);
    }
  }
  return result;
}

}  // namespace kemx
