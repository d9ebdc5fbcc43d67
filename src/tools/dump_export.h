#pragma once
// The exports of kemx-dump for spreadsheets and timelines: cells decoded to
// UTF-8 with the display code page, as TSV, CSV (RFC 4180) or JSON.
#include "formats/row_formatter.h"
#include "document/record_index.h"
#include "shell/code_page_decoder.h"
#include "shell/text_sink.h"

namespace kemx {

enum class ExportFormat { Tsv, Csv, Json };

struct ExportSource {
  const RowFormatter& formatter;
  ByteSpan image;
  const RecordIndex& index;
  uint32_t count;
};

// `cells` decodes document texts; the column titles are the program's own
// code page 932 texts. JSON gives each time column also as ISO 8601 UTC and
// as seconds since 1970 (null for no time). Written record by record; false
// when the sink refused a piece.
bool WriteExport(const ExportSource& source, ExportFormat format, const CodePageDecoder& cells, TextSink& sink);

}  // namespace kemx
