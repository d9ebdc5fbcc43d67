#include "export/delimited_exporter.h"

#include <fmt/format.h>

#include "shell/byte_search.h"
#include "export/csv_cell.h"
#include "export/iso_time.h"
#include "export/json_fields.h"

namespace kemx {
namespace {

void AppendNumber(int64_t number, std::string& out) {
  const fmt::format_int digits(number);
  out.append(digits.data(), digits.size());
}

}  // namespace

void DelimitedExporter::AppendCell(std::string_view text, std::string& out) const {
  if (delimiting_ == Delimiting::Tsv) {
    const size_t start = out.size();
    out += text;
    if (!HoldsAnyOf<'\t', '\r', '\n'>(text)) return;
    for (size_t at = start; at < out.size(); ++at)
      if (out[at] == '\t' || out[at] == '\r' || out[at] == '\n') out[at] = ' ';
    return;
  }
  AppendCsvCell(text, out);
}

void DelimitedExporter::EndLine(std::string& out) const { out += delimiting_ == Delimiting::Csv ? "\r\n" : "\n"; }

void DelimitedExporter::Begin(std::span<const FieldSpec> fields, std::string& out) const {
  const char separator = delimiting_ == Delimiting::Csv ? ',' : '\t';
  bool first = true;
  for (const std::string& name : ColumnNames(fields)) {
    if (!first) out += separator;
    first = false;
    out += name;
  }
  EndLine(out);
}

void DelimitedExporter::Record(std::span<const FieldSpec> fields, std::span<const FieldValue> values, bool first,
                               std::string& out) const {
  const char separator = delimiting_ == Delimiting::Csv ? ',' : '\t';
  std::string list;
  for (size_t field = 0; field < fields.size() && field < values.size(); ++field) {
    if (field > 0) out += separator;
    const FieldValue& value = values[field];
    if (const auto* seconds = std::get_if<int64_t>(&value.value); seconds && fields[field].type == FieldType::Time) {
      AppendIsoTime(out, *seconds);
      out += separator;
      AppendNumber(*seconds, out);
      continue;
    }
    if (fields[field].type == FieldType::Time) out += separator;  // both columns of no time are empty
    std::visit(
        [&](const auto& held) {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, bool>) {
            out += held ? "true" : "false";
          } else if constexpr (std::is_same_v<Held, int64_t>) {
            AppendNumber(held, out);
          } else if constexpr (std::is_same_v<Held, std::string>) {
            AppendCell(held, out);
          } else if constexpr (std::is_same_v<Held, FieldList>) {
            list.clear();
            AppendJsonList(held, list);
            AppendCell(list, out);
          }
        },
        value.value);
  }
  EndLine(out);
}

}  // namespace kemx
