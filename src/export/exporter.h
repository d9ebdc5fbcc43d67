#pragma once
// One interface for every form of export, shared by kemx-dump and the gui:
// the rows chosen from a document, written record by record to a sink as
// they are made, so no output is held whole.
#include "document/record_index.h"
#include "edit/clipboard_block.h"
#include "export/export_format.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "shell/code_page_decoder.h"
#include "shell/text_sink.h"

namespace kemx {

struct ExportSource {
  const RowFormatter& formatter;
  const FormatContext& context;  // the formatter's
  ByteSpan image;
  const RecordIndex& index;
  uint32_t count;
  RowChoice rows;
  const CodePageDecoder& cells;  // the display code page: document texts to UTF-8
  bool unicodeDisplay;           // texts left unconverted stay UTF-8 where they are, as the list shows them
  unsigned workers = 0;          // the threads that make the text; 0: as many as the machine has
};

class Exporter {
 public:
  virtual ~Exporter() = default;
  // The chosen rows in index order; false when the sink refused a piece
  // (nothing more is written then).
  virtual bool Write(const ExportSource& source, TextSink& sink) const = 0;
};

// The text table is the save-as-text file byte for byte (code page bytes,
// Japanese column titles); the others are UTF-8 with the kinds' field names.
const Exporter& ExporterFor(ExportFormat format);

// The selected rows, or all when none is selected.
RowChoice SelectedOrAll(const RecordIndex& index, uint32_t count);

}  // namespace kemx
