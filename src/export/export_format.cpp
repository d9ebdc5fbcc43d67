#include "export/export_format.h"

#include <array>
#include <utility>

#include "shell/ascii_case.h"

namespace kemx {
namespace {

constexpr std::array<std::pair<std::string_view, ExportFormat>, 5> kNames{{
    {"text", ExportFormat::Text},
    {"tsv", ExportFormat::Tsv},
    {"csv", ExportFormat::Csv},
    {"jsonl", ExportFormat::JsonLines},
    {"json", ExportFormat::Json},
}};

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  for (const auto& [known, format] : kNames)
    if (name == known) return format;
  return std::nullopt;
}

ExportFormat ExportFormatOfFileName(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return ExportFormat::Text;
  const std::string_view extension = fileName.substr(dot + 1);
  for (const auto& [known, format] : kNames)
    if (format != ExportFormat::Text && EqualsIgnoringAsciiCase(extension, known)) return format;
  return ExportFormat::Text;
}

}  // namespace kemx
