#include "formats/global_history/global_history_formatter.h"

#include <algorithm>
#include <array>

#include "formats/global_history/history_record.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

inline constexpr size_t kMaxColumnText = 4096;
inline constexpr size_t kMaxClipboardTitle = 512;
inline constexpr size_t kMaxClipboardUrl = 4096;
inline constexpr size_t kSchemeScanLength = 16;
inline constexpr size_t kMaxSlashesSkipped = 3;
constexpr std::string_view kFourthLineTitle = "\x90\x6C\x8B\x43\x93\x78";  // 人気度

ByteSpan Cut(ByteSpan bytes, size_t limit) { return bytes.first(std::min(bytes.size(), limit)); }

std::string Text(ByteSpan bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string_view View(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Where the scan for the scheme stopped: at a colon, at the 17th byte, or at
// the line's end (then the whole line is the scheme part).
struct SchemeScan {
  size_t stop = 0;
  bool atLineEnd = false;
};

SchemeScan ScanScheme(ByteSpan url) {
  size_t index = 0;
  while (index < kSchemeScanLength && index < url.size() && url[index] != ':') ++index;
  return {index, index == url.size()};
}

// The bytes of text columns 2 to 4 of a record read, before any conversion:
// the title, the URL's scheme part and the rest of it, the URL scanned once.
struct TextCells {
  std::array<ByteSpan, 3> bytes;
  ByteSpan Of(int column) const { return bytes[static_cast<size_t>(column - 2)]; }
};

TextCells TextCellsOf(const HistoryRecord& record) {
  const ByteSpan url = record.url;
  const ByteSpan title = Cut(record.title, kMaxColumnText);
  const SchemeScan scan = ScanScheme(url);
  if (scan.atLineEnd) return {{title, url, ByteSpan()}};
  size_t end = scan.stop + 1;
  while (end < url.size() && url[end] == '/') ++end;
  size_t begin = scan.stop + 1;
  for (size_t skipped = 0; skipped < kMaxSlashesSkipped && begin < url.size() && url[begin] == '/'; ++skipped)
    ++begin;
  return {{title, Cut(url, end), Cut(url.subspan(begin), kMaxColumnText)}};
}

bool Converts(const FormatContext& context, int column) { return context.Converting() && (column == 2 || column == 4); }

// The text of column 1 to 4 of a record read, into `text`, which keeps its memory.
void CellTextInto(const FormatContext& context, const HistoryRecord& record, const TextCells& cells, int column,
                  std::string& text) {
  if (column == 1) return FormatDateTimeInto(context.dates, static_cast<int32_t>(record.time), text);
  const ByteSpan bytes = cells.Of(column);
  text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (Converts(context, column)) context.ConvertIfEnabled(text);
}

}  // namespace

std::optional<std::string> GlobalHistoryFormatter::ColumnText(ByteSpan image, uint32_t recordOffset,
                                                              int column) const {
  if (column < 1 || column > 4) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  std::string text;
  CellTextInto(context_, *record, TextCellsOf(*record), column, text);
  return text;
}

void GlobalHistoryFormatter::ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  const TextCells textCells = record ? TextCellsOf(*record) : TextCells{};
  for (size_t n = 0; n < texts.size(); ++n) {
    if (record && n < 4)
      CellTextInto(context_, *record, textCells, static_cast<int>(n) + 1, texts[n]);
    else
      texts[n].clear();
  }
}

void GlobalHistoryFormatter::ColumnCells(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                                         std::span<std::string_view> cells) const {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  const TextCells textCells = record ? TextCellsOf(*record) : TextCells{};
  for (size_t n = 0; n < cells.size(); ++n) {
    const int column = static_cast<int>(n) + 1;
    if (!record || column > 4) {
      cells[n] = {};
    } else if (column == 1 || Converts(context_, column)) {
      CellTextInto(context_, *record, textCells, column, texts[n]);
      cells[n] = texts[n];
    } else {
      cells[n] = View(textCells.Of(column));
    }
  }
}

void GlobalHistoryFormatter::ColumnTextSizes(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts,
                                             std::span<size_t> sizes) const {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  const TextCells textCells = record ? TextCellsOf(*record) : TextCells{};
  for (size_t n = 0; n < sizes.size(); ++n) {
    const int column = static_cast<int>(n) + 1;
    if (!record || column > 4) {
      sizes[n] = 0;
    } else if (column == 1) {
      sizes[n] = DateTimeTextSize(context_.dates, static_cast<int32_t>(record->time));
    } else if (Converts(context_, column)) {
      CellTextInto(context_, *record, textCells, column, texts[n]);
      sizes[n] = texts[n].size();
    } else {
      sizes[n] = textCells.Of(column).size();
    }
  }
}

void GlobalHistoryFormatter::ColumnViews(ByteSpan image, uint32_t recordOffset,
                                         std::span<std::optional<std::string_view>> views) const {
  std::fill(views.begin(), views.end(), std::nullopt);
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return;
  const TextCells textCells = TextCellsOf(*record);
  for (int column = 2; column <= 4 && column <= static_cast<int>(views.size()); ++column)
    if (!Converts(context_, column)) views[column - 1] = View(textCells.Of(column));
}

bool GlobalHistoryFormatter::ConvertsColumn(int column) const { return Converts(context_, column); }

std::optional<uint64_t> GlobalHistoryFormatter::NumericKey(ByteSpan image, uint32_t recordOffset,
                                                           int column) const {
  if (column != 1) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return record->time;
}

std::optional<int64_t> GlobalHistoryFormatter::ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column != 1) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return static_cast<int32_t>(record->time);
}

std::optional<std::string> GlobalHistoryFormatter::ClipboardForm(ByteSpan image, uint32_t recordOffset) const {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  const ByteSpan title = record->title.first(std::min(record->title.size(), kMaxClipboardTitle));
  const ByteSpan url = record->url.first(std::min(record->url.size(), kMaxClipboardUrl));
  std::vector<uint8_t> form;
  form.reserve(title.size() + url.size() + 8);
  ByteWriter(form)
      .U16Be(static_cast<uint16_t>(title.size()))
      .Bytes(title)
      .U16Be(static_cast<uint16_t>(url.size()))
      .Bytes(url)
      .U32Le(record->time);
  return std::string(form.begin(), form.end());
}

std::optional<std::string> GlobalHistoryFormatter::FourthLine(ByteSpan image, uint32_t recordOffset) const {
  if (layout_ != HistoryLayout::FourLines) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  const ByteSpan line = HistoryLineAt(image, HistoryLineAt(image, record->timeLine).next).text;
  return Text(line);
}

std::optional<std::string> GlobalHistoryFormatter::ClipboardAppendix(ByteSpan image, uint32_t recordOffset) const {
  return FourthLine(image, recordOffset);
}

std::vector<DetailField> GlobalHistoryFormatter::FieldsBeyondColumns(ByteSpan image, uint32_t recordOffset) const {
  std::optional<std::string> line = FourthLine(image, recordOffset);
  if (!line) return {};
  return {{kFourthLineTitle, std::move(*line)}};
}

}  // namespace kemx
