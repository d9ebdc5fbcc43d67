// A global history saved and loaded again keeps its rows and, in four lines
// a record, their fourth lines; the save orders them by date, so they are
// compared in any order.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/record_index_builder.h"
#include "formats/row_formatters.h"
#include "round_trip.h"

namespace {

// Each record's cells and the fields no column shows, in byte order; nothing
// for a file that does not load.
std::optional<std::vector<std::string>> Records(const std::vector<uint8_t>& bytes, kemx::HistoryLayout& layout) {
  const kemx::LoadResult load = kemx::CheckVisitedOrHistory(bytes, true, "F", "/F", 0);
  if (!load) return std::nullopt;
  const kemx::LoadedDocument& document = load->document;
  layout = document.historyLayout;
  const kemx::FormatContext context;
  const std::unique_ptr<kemx::RowFormatter> formatter = kemx::MakeRowFormatter(kemx::DocKind::GH, context, layout);
  const std::optional<kemx::RecordIndex> index =
      kemx::BuildRecordIndex(kemx::DocKind::GH, document.image, document.size, document.count, *formatter);
  if (!index) __builtin_trap();
  std::vector<std::string> records;
  for (uint32_t row = 0; row < document.count; ++row) {
    const uint32_t offset = (*index)[row] & kemx::OffsetMask;
    std::string record;
    for (int column = 1; column <= formatter->ColumnCount(); ++column)
      record += formatter->ColumnText(document.image, offset, column).value_or("") + '\t';
    for (const kemx::DetailField& field : formatter->FieldsBeyondColumns(document.image, offset)) record += field.text;
    records.push_back(std::move(record));
  }
  std::sort(records.begin(), records.end());
  return records;
}

// A URL of digits alone (or none) stands where the three-line check wants a
// time: records saved in another order may then fit three lines, and the
// layouts are told apart by that check first.
bool MayReadAsThreeLines(const std::vector<uint8_t>& bytes) {
  size_t line = 0;
  bool digitsOnly = true;
  for (uint8_t byte : bytes) {
    if (byte == '\n') {
      if (line % 4 == 1 && digitsOnly) return true;
      ++line;
      digitsOnly = true;
    } else if (byte < '0' || byte > '9') {
      digitsOnly = false;
    }
  }
  return false;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> input(data, data + size);
  kemx::HistoryLayout layout = kemx::HistoryLayout::ThreeLines;
  const std::optional<std::vector<std::string>> before = Records(input, layout);
  if (before && layout == kemx::HistoryLayout::FourLines && MayReadAsThreeLines(input)) return 0;
  kemx::fuzz::CheckRoundTrip(kemx::DocKind::GH, "GLOBAL.DAT", "", data, size, kemx::fuzz::RowOrder::AnyOrder);
  if (!before) return 0;
  const std::vector<uint8_t> saved = ReadAll(kemx::fuzz::SavedPath());
  if (saved.size() < kemx::kMinGlobalHistorySize) return 0;  // as the round trip accepts it
  kemx::HistoryLayout savedLayout = kemx::HistoryLayout::ThreeLines;
  if (Records(saved, savedLayout) != before || savedLayout != layout) __builtin_trap();
  return 0;
}
