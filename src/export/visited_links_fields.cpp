// The exported fields of a visited-links record: the URL, its visit time and
// the relative links (anchors) visited on the page, each with its own time.
#include <array>

#include "export/kind_fields.h"
#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_record.h"
#include "formats/zero_terminated.h"

namespace kemx {
namespace {

inline constexpr int kTimeColumn = 1;
inline constexpr uint8_t kRelativeLinkTag = 0x22;
inline constexpr uint8_t kRelativeLinkNameTag = 0x23;
inline constexpr uint8_t kRelativeLinkTimeTag = 0x24;
inline constexpr size_t kMaxTimeBytes = 8;  // a field's value is all its payload bytes, up to 64 bits

enum Field { kTime, kUrl, kRelativeLinks, kFieldCount };
enum LinkField { kLinkName, kLinkTime, kLinkFieldCount };

constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"time", FieldType::Time},
    {"url", FieldType::Text},
    {"relative_links", FieldType::List},
}};

constexpr std::array<FieldSpec, kLinkFieldCount> kLinkFields{{
    {"name", FieldType::Text},
    {"time", FieldType::Time},
}};

FieldList RelativeLinks(const RecordSource& source, ByteSpan fieldsAfterUrl) {
  FieldList links{kLinkFields, {}};
  TaggedItemWalker walker(fieldsAfterUrl, OneByteItems::NotAllowed);
  while (const std::optional<TaggedItem> field = walker.Next()) {
    if (field->tag != kRelativeLinkTag) continue;
    std::string name;
    FieldValue time;
    TaggedItemWalker inner(field->data, OneByteItems::NotAllowed);
    while (const std::optional<TaggedItem> item = inner.Next()) {
      if (item->tag == kRelativeLinkNameTag)
        name = ZeroTerminated({reinterpret_cast<const char*>(item->data.data()), item->data.size()});
      else if (item->tag == kRelativeLinkTimeTag && !item->data.empty() && item->data.size() <= kMaxTimeBytes)
        time = TimeValue(ReadUnsignedBe(item->data, 0, item->data.size()).value_or(0));
    }
    links.values.push_back({source.Decoded(std::move(name))});
    links.values.push_back(std::move(time));
  }
  return links;
}

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.clear();
  values.resize(kFieldCount);
  const std::optional<VisitedLinkRecord> record = ReadVisitedLinkRecord(source.image, offset);
  if (!record) return;
  values[kTime] = source.ColumnTime(offset, kTimeColumn);
  values[kUrl] = {source.Decoded(ZeroTerminated({reinterpret_cast<const char*>(record->url.data()), record->url.size()}))};
  values[kRelativeLinks] = {RelativeLinks(source, record->fieldsAfterUrl)};
}

void Events(const RecordSource& source, uint32_t offset, EventScratch& scratch, std::vector<TimelineEntry>& entries) {
  std::vector<FieldValue>& values = scratch.values;
  Read(source, offset, values);
  AddTimelineEntry(values[kTime], TimelineEvent::LinkVisited, DecodedText(values[kUrl]), {}, entries);
  const FieldList* links = std::get_if<FieldList>(&values[kRelativeLinks].value);
  if (!links) return;
  // A relative link's event names the page with the anchor: url#name. Every text is made
  // before the first view of one is taken, so that none moves under a view.
  const size_t linkCount = links->values.size() / kLinkFieldCount;
  scratch.texts.resize(linkCount);
  const std::string_view url = DecodedText(values[kUrl]).text;
  for (size_t link = 0; link < linkCount; ++link) {
    const auto& name = std::get<std::string>(links->values[link * kLinkFieldCount + kLinkName].value);
    scratch.texts[link].assign(url).append(1, '#').append(name);
  }
  for (size_t link = 0; link < linkCount; ++link)
    AddTimelineEntry(links->values[link * kLinkFieldCount + kLinkTime], TimelineEvent::LinkVisited,
                     {scratch.texts[link]}, {}, entries);
}

}  // namespace

const KindFields& VisitedLinksFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
