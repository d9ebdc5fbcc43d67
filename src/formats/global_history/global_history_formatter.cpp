#include "formats/global_history/global_history_formatter.h"

#include <algorithm>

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

std::string Text(ByteSpan bytes, size_t limit) {
  const ByteSpan cut = bytes.first(std::min(bytes.size(), limit));
  return std::string(cut.begin(), cut.end());
}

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

std::string SchemePart(ByteSpan url) {
  const SchemeScan scan = ScanScheme(url);
  if (scan.atLineEnd) return Text(url, url.size());
  size_t end = scan.stop + 1;
  while (end < url.size() && url[end] == '/') ++end;
  return Text(url, end);
}

std::string RestOfUrl(ByteSpan url) {
  const SchemeScan scan = ScanScheme(url);
  if (scan.atLineEnd) return {};
  size_t begin = scan.stop + 1;
  for (size_t skipped = 0; skipped < kMaxSlashesSkipped && begin < url.size() && url[begin] == '/'; ++skipped)
    ++begin;
  return Text(url.subspan(begin), kMaxColumnText);
}

// The text of column 1 to 4 of a record read.
std::string CellText(const FormatContext& context, const HistoryRecord& record, int column) {
  std::string text;
  switch (column) {
    case 1:
      return FormatDateTime(context.dates, static_cast<int32_t>(record.time));
    case 2:
      text = Text(record.title, kMaxColumnText);
      break;
    case 3:
      return SchemePart(record.url);
    default:
      text = RestOfUrl(record.url);
      break;
  }
  context.ConvertIfEnabled(text);
  return text;
}

}  // namespace

std::optional<std::string> GlobalHistoryFormatter::ColumnText(ByteSpan image, uint32_t recordOffset,
                                                              int column) const {
  if (column < 1 || column > 4) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return CellText(context_, *record, column);
}

void GlobalHistoryFormatter::ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(image, recordOffset);
  for (size_t n = 0; n < texts.size(); ++n)
    texts[n] = record && n < 4 ? CellText(context_, *record, static_cast<int>(n) + 1) : std::string();
}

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
  return Text(line, line.size());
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
