#include "export/text_table_exporter.h"

#include "edit/text_table.h"

namespace kemx {

bool TextTableExporter::Write(const ExportSource& source, TextSink& sink) const {
  return TextTable(source.formatter, source.image, source.index, source.count, source.rows == RowChoice::Selected,
                   source.workers)
      .WriteTo(sink);
}

}  // namespace kemx
