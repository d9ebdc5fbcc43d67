#pragma once
// The forms an export can take, by their option names and by file name.
#include <optional>
#include <string_view>

namespace kemx {

enum class ExportFormat { Text, Tsv, Csv, JsonLines, Json };

// "text", "tsv", "csv", "jsonl" or "json"; nothing for another name.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// The form a chosen file name asks for by its extension (ignoring case):
// .tsv, .csv, .jsonl, .json; the text table for any other.
ExportFormat ExportFormatOfFileName(std::string_view fileName);

}  // namespace kemx
