#include "export/field_exporter.h"

#include <algorithm>

#include "export/kind_fields.h"

namespace kemx {
namespace {

// Pieces are gathered up to this size before they go to the sink.
constexpr size_t kFlushSize = 64 * 1024;

}  // namespace

bool FieldExporter::Write(const ExportSource& source, TextSink& sink) const {
  const KindFields& kind = KindFieldsOf(source.formatter.Kind());
  const RecordSource records{source.formatter, source.context, source.image, source.cells, source.unicodeDisplay};
  std::string out;
  Begin(kind.fields, out);
  std::vector<FieldValue> values;
  bool first = true;
  const uint32_t rows = std::min<size_t>(source.count, source.index.size());
  for (uint32_t row = 0; row < rows; ++row) {
    if (source.rows == RowChoice::Selected && !(source.index[row] & SelectedBit)) continue;
    kind.read(records, source.index[row] & OffsetMask, values);
    Record(kind.fields, values, first, out);
    first = false;
    if (out.size() >= kFlushSize) {
      if (!sink.Write(out)) return false;
      out.clear();
    }
  }
  End(first, out);
  return sink.Write(out);
}

}  // namespace kemx
