#include "formats/global_history/global_history_formatter.h"

#include <algorithm>
#include <cstring>

#include "shell/byte_writer.h"

namespace kemx {
namespace {

inline constexpr size_t kMaxColumnText = 4096;
inline constexpr size_t kMaxClipboardTitle = 512;
inline constexpr size_t kMaxClipboardUrl = 4096;
inline constexpr size_t kSchemeScanLength = 16;
inline constexpr size_t kMaxSlashesSkipped = 3;
constexpr std::string_view kFourthLineTitle = "\x90\x6C\x8B\x43\x93\x78";  // 人気度

// A line without its line feed; the last line of the image may lack one.
struct Line {
  ByteSpan text;
  size_t next = 0;  // offset just past the line feed
};

Line LineAt(ByteSpan image, size_t begin) {
  begin = std::min(begin, image.size());
  const void* found = std::memchr(image.data() + begin, '\n', image.size() - begin);
  const size_t end = found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - image.data()) : image.size();
  return {image.subspan(begin, end - begin), found ? end + 1 : end};
}

struct HistoryRecord {
  ByteSpan title;
  ByteSpan url;
  uint32_t time = 0;
  size_t timeLine = 0;  // where the time line starts
};

std::optional<HistoryRecord> ReadRecord(ByteSpan image, uint32_t offset) {
  if (offset >= image.size()) return std::nullopt;
  const Line title = LineAt(image, offset);
  const Line url = LineAt(image, title.next);
  HistoryRecord record{title.text, url.text, 0, url.next};
  // Decimal digits up to the line feed (the loader lets only digits through), wrapping at 32 bits.
  for (size_t p = url.next; p < image.size() && image[p] >= '0' && image[p] <= '9'; ++p)
    record.time = record.time * 10 + (image[p] & 0x0F);
  return record;
}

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

}  // namespace

std::optional<std::string> GlobalHistoryFormatter::ColumnText(ByteSpan image, uint32_t recordOffset,
                                                              int column) const {
  if (column < 1 || column > 4) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadRecord(image, recordOffset);
  if (!record) return std::nullopt;
  std::string text;
  switch (column) {
    case 1:
      return FormatDateTime(context_.dates, static_cast<int32_t>(record->time));
    case 2:
      text = Text(record->title, kMaxColumnText);
      break;
    case 3:
      return SchemePart(record->url);
    default:
      text = RestOfUrl(record->url);
      break;
  }
  context_.ConvertIfEnabled(text);
  return text;
}

std::optional<uint64_t> GlobalHistoryFormatter::NumericKey(ByteSpan image, uint32_t recordOffset,
                                                           int column) const {
  if (column != 1) return std::nullopt;
  const std::optional<HistoryRecord> record = ReadRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return record->time;
}

std::optional<std::string> GlobalHistoryFormatter::ClipboardForm(ByteSpan image, uint32_t recordOffset) const {
  const std::optional<HistoryRecord> record = ReadRecord(image, recordOffset);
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
  const std::optional<HistoryRecord> record = ReadRecord(image, recordOffset);
  if (!record) return std::nullopt;
  const ByteSpan line = LineAt(image, LineAt(image, record->timeLine).next).text;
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
