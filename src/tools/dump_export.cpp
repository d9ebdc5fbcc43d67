#include "tools/dump_export.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "formats/kind_tables.h"

namespace kemx {
namespace {

// Columns whose numeric key is a time (the cache's size is a number but no time).
bool IsTimeColumn(const RowFormatter& formatter, int column) {
  return formatter.HasNumericKey(column) && !(formatter.Kind() == DocKind::Ca && column == 3);
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// TSV has no quoting: tabs and line ends inside a cell become blanks.
std::string TsvField(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string IsoTime(uint32_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

class Exporter {
 public:
  Exporter(const ExportSource& source, const CodePageDecoder& cells)
      : source_(source), cells_(cells), titles_("932"), columns_(source.formatter.ColumnCount()) {
    const KindTable& table = KindTableOf(source.formatter.Kind());
    for (int column = 1; column <= columns_; ++column)
      titleTexts_.push_back(titles_.ToUtf8(table.titles[column - 1]));
  }

  std::vector<std::string> Row(uint32_t row) const {
    std::vector<std::string> texts;
    const uint32_t offset = source_.index[row] & OffsetMask;
    for (int column = 1; column <= columns_; ++column)
      texts.push_back(cells_.ToUtf8(source_.formatter.ColumnText(source_.image, offset, column).value_or("")));
    return texts;
  }

  bool Delimited(char separator, const char* lineEnd, std::string (*field)(const std::string&),
                 TextSink& sink) const {
    if (!sink.Write(Line(titleTexts_, separator, lineEnd, field))) return false;
    for (uint32_t row = 0; row < source_.count; ++row)
      if (!sink.Write(Line(Row(row), separator, lineEnd, field))) return false;
    return true;
  }

  bool Json(TextSink& sink) const {
    if (!sink.Write("[")) return false;
    for (uint32_t row = 0; row < source_.count; ++row)
      if (!sink.Write(JsonRecord(row))) return false;
    return sink.Write(source_.count ? "\n]\n" : "]\n");
  }

 private:
  std::string JsonRecord(uint32_t row) const {
    std::string out = row == 0 ? "\n  {" : ",\n  {";
    const std::vector<std::string> texts = Row(row);
    for (int column = 1; column <= columns_; ++column) {
      const std::string& title = titleTexts_[column - 1];
      if (column > 1) out += ", ";
      out += JsonString(title) + ": " + JsonString(texts[column - 1]);
      if (!IsTimeColumn(source_.formatter, column)) continue;
      const uint64_t seconds =
          source_.formatter.NumericKey(source_.image, source_.index[row] & OffsetMask, column).value_or(0);
      const bool none = seconds == 0 || seconds > 0x7FFFFFFF;
      out += ", " + JsonString(title + " (UTC)") + ": " + (none ? std::string("null") : JsonString(IsoTime(seconds)));
      out += ", " + JsonString(title + " (seconds)") + ": " + (none ? std::string("null") : std::to_string(seconds));
    }
    return out + "}";
  }

  static std::string Line(const std::vector<std::string>& texts, char separator, const char* lineEnd,
                          std::string (*field)(const std::string&)) {
    std::string line;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) line += separator;
      line += field(texts[i]);
    }
    return line + lineEnd;
  }

  const ExportSource& source_;
  const CodePageDecoder& cells_;
  CodePageDecoder titles_;
  int columns_;
  std::vector<std::string> titleTexts_;
};

}  // namespace

bool WriteExport(const ExportSource& source, ExportFormat format, const CodePageDecoder& cells, TextSink& sink) {
  const Exporter exporter(source, cells);
  switch (format) {
    case ExportFormat::Tsv:
      return exporter.Delimited('\t', "\n", [](const std::string& text) { return TsvField(text); }, sink);
    case ExportFormat::Csv:
      return exporter.Delimited(',', "\r\n", CsvField, sink);
    case ExportFormat::Json:
      return exporter.Json(sink);
  }
  return false;
}

}  // namespace kemx
