#include "export/exporter.h"

#include "export/delimited_exporter.h"
#include "export/json_exporter.h"
#include "export/text_table_exporter.h"

namespace kemx {

const Exporter& ExporterFor(ExportFormat format) {
  static const TextTableExporter text;
  static const DelimitedExporter tsv(Delimiting::Tsv);
  static const DelimitedExporter csv(Delimiting::Csv);
  static const JsonExporter jsonLines(JsonLayout::Lines);
  static const JsonExporter json(JsonLayout::Array);
  switch (format) {
    case ExportFormat::Text: return text;
    case ExportFormat::Tsv: return tsv;
    case ExportFormat::Csv: return csv;
    case ExportFormat::JsonLines: return jsonLines;
    case ExportFormat::Json: break;
  }
  return json;
}

RowChoice SelectedOrAll(const RecordIndex& index, uint32_t count) {
  for (uint32_t row = 0; row < count && row < index.size(); ++row)
    if (index[row] & SelectedBit) return RowChoice::Selected;
  return RowChoice::All;
}

}  // namespace kemx
