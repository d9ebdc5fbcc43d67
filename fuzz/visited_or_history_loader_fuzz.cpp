// Both kinds of the loader's checks on any bytes; what they accept is indexed
// and every record formatted in every way, as a list window would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/global_history/global_history_layout_check.h"
#include "formats/record_file_loader.h"
#include "formats/row_formatters.h"
#include "edit/text_table.h"
#include "document/record_index_builder.h"

namespace {

// A walk fed in pieces, as while reading, must end as the walk over the whole.
void CheckPiecewiseWalk(const std::vector<uint8_t>& bytes) {
  kemx::GlobalHistoryLayoutCheck whole(bytes);
  whole.Advance(bytes.size());
  kemx::GlobalHistoryLayoutCheck pieces(bytes);
  for (size_t available = 0; available < bytes.size(); available += 1 + available % 13) pieces.Advance(available);
  pieces.Advance(bytes.size());
  const kemx::RecordCheckOutcome a = whole.Outcome();
  const kemx::RecordCheckOutcome b = pieces.Outcome();
  if (a.count != b.count || a.noLines != b.noLines || a.errorOffset != b.errorOffset ||
      a.historyLayout != b.historyLayout)
    __builtin_trap();
}

// A history that loads gets, from the walk that keeps record ends, the index the index rule finds.
void CheckKeptRecordEnds(const std::vector<uint8_t>& bytes, const kemx::RecordIndex& index) {
  kemx::GlobalHistoryLayoutCheck kept(bytes, kemx::RecordEnds::Kept);
  kept.Advance(bytes.size());
  if (kept.TakeRecordIndex() != index) __builtin_trap();
}

void FormatAll(const std::vector<uint8_t>& bytes, const kemx::LoadedDocument& document,
               const kemx::RowFormatter& formatter) {
  const std::optional<kemx::RecordIndex> index =
      kemx::BuildRecordIndex(document.kind, document.image, document.size, document.count, formatter);
  if (!index) __builtin_trap();  // every image the loader accepts can be indexed
  if (document.kind == kemx::DocKind::GH) CheckKeptRecordEnds(bytes, *index);
  for (uint32_t row = 0; row < document.count; ++row) {
    const uint32_t offset = (*index)[row] & kemx::OffsetMask;
    for (int column = 0; column <= 5; ++column) formatter.ColumnText(document.image, offset, column);
    formatter.NumericKey(document.image, offset, 1);
    formatter.ClipboardForm(document.image, offset);
    formatter.ClipboardAppendix(document.image, offset);
    formatter.FieldsBeyondColumns(document.image, offset);
  }
  kemx::HistoryOrder(*index, document.count, document.image, formatter);
  kemx::BuildTextTable(formatter, document.image, *index, document.count, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  CheckPiecewiseWalk(bytes);
  const kemx::FormatContext context;
  for (bool isGlobalHistory : {false, true}) {
    const kemx::LoadResult result = kemx::CheckVisitedOrHistory(bytes, isGlobalHistory, "F", "/F", 0);
    if (!result) continue;
    const kemx::LoadedDocument& document = result->document;
    FormatAll(bytes, document, *kemx::MakeRowFormatter(document.kind, context, document.historyLayout));
  }
  return 0;
}
