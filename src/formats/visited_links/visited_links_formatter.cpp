#include "formats/visited_links/visited_links_formatter.h"

#include <algorithm>

#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_record.h"
#include "formats/zero_terminated.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

inline constexpr uint8_t kAnchorTag = 0x22;
inline constexpr uint8_t kAnchorNameTag = 0x23;
inline constexpr size_t kSchemeSearchLength = 16;

std::string Text(ByteSpan bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string_view View(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Index just past the scheme part (colon and the slashes after it), or the
// URL's size when there is no colon within the first 16 bytes.
size_t SchemeEnd(ByteSpan url) {
  const auto searchEnd = url.begin() + std::min(url.size(), kSchemeSearchLength);
  const auto colon = std::find(url.begin(), searchEnd, ':');
  if (colon == searchEnd) return url.size();
  size_t end = static_cast<size_t>(colon - url.begin()) + 1;
  while (end < url.size() && url[end] == '/') ++end;
  return end;
}

std::string AnchorList(ByteSpan fields) {
  std::string anchors;
  TaggedItemWalker walker(fields, OneByteItems::NotAllowed);
  while (const std::optional<TaggedItem> field = walker.Next()) {
    if (field->tag != kAnchorTag) continue;
    const std::optional<TaggedItem> name = ReadTaggedItem(field->data, 0, OneByteItems::NotAllowed);
    if (!name || name->tag != kAnchorNameTag) continue;
    anchors += '#';
    anchors.append(name->data.begin(), name->data.end());
    anchors += ' ';
  }
  return anchors;
}

}  // namespace

std::optional<std::string> VisitedLinksFormatter::ColumnText(ByteSpan image, uint32_t recordOffset,
                                                             int column) const {
  if (column < 1 || column > 4) return std::nullopt;
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(image, recordOffset);
  if (!record) return std::nullopt;
  const size_t schemeEnd = SchemeEnd(record->url);
  std::string text;
  switch (column) {
    case 1:
      return FormatDateTime(context_.dates, static_cast<int32_t>(record->visitTime));
    case 2:
      return ZeroTerminated(Text(record->url.first(schemeEnd)));
    case 3:
      text = ZeroTerminated(Text(record->url.subspan(schemeEnd)));
      break;
    default:
      text = ZeroTerminated(AnchorList(record->fieldsAfterUrl));
      break;
  }
  context_.ConvertIfEnabled(text);
  return text;
}

void VisitedLinksFormatter::ColumnViews(ByteSpan image, uint32_t recordOffset,
                                        std::span<std::optional<std::string_view>> views) const {
  std::fill(views.begin(), views.end(), std::nullopt);
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(image, recordOffset);
  if (!record || views.size() < 3) return;
  const size_t schemeEnd = SchemeEnd(record->url);
  views[1] = ZeroTerminatedView(View(record->url.first(schemeEnd)));
  if (!ConvertsColumn(3)) views[2] = ZeroTerminatedView(View(record->url.subspan(schemeEnd)));
}

std::optional<uint64_t> VisitedLinksFormatter::NumericKey(ByteSpan image, uint32_t recordOffset,
                                                          int column) const {
  if (column != 1) return std::nullopt;
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return record->visitTime;
}

std::optional<int64_t> VisitedLinksFormatter::ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column != 1) return std::nullopt;
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return static_cast<int32_t>(record->visitTime);
}

std::optional<std::string> VisitedLinksFormatter::ClipboardForm(ByteSpan image, uint32_t recordOffset) const {
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(image, recordOffset);
  if (!record) return std::nullopt;
  std::vector<uint8_t> form;
  form.reserve(record->url.size() + 8);
  ByteWriter(form)
      .U16Be(0)
      .U16Be(static_cast<uint16_t>(record->url.size()))
      .Bytes(record->url)
      .U32Le(record->visitTime);
  return Text(form);
}

}  // namespace kemx
