#include "formats/cookies/cookie_record_fields.h"

#include "formats/zero_terminated.h"

namespace kemx {
namespace {

// The items of a domain header or a cookie after its 3-byte head. One-byte
// flags step by 1 in every walk, a time's too, so a flag before a time never
// hides it.
TaggedItemWalker ItemsOf(const CookieEntry& entry) {
  return TaggedItemWalker(entry.item.size() < 3 ? ByteSpan() : entry.item.subspan(3), OneByteItems::Allowed);
}

std::optional<CookieFieldTime> TimeOfField(std::optional<ByteSpan> field) {
  if (!field) return std::nullopt;
  const std::optional<uint64_t> value = ReadUnsignedBe(*field, 0, field->size());
  if (!value) return std::nullopt;
  return CookieFieldTime{*value, field->size()};
}

std::optional<char> StateLetter(const TaggedItem& item) {
  switch (item.tag) {
    case 0x99: return 's';
    case 0x9B: return 'o';
    case 0x9C: return 'p';
    case 0xA0: return 't';
    case 0xA2: return 'v';
    case 0xA3: return 'w';
    case 0xA4: return 'x';
    case 0xA7: return 'h';
    case 0x1F:
    case 0x21:
    case 0x25: break;
    default: return std::nullopt;
  }
  // A setting is the value of all its bytes: the later versions write four.
  const std::optional<uint64_t> setting = ReadUnsignedBe(item.data, 0, item.data.size());
  if (!setting) return std::nullopt;
  const uint64_t value = *setting;
  if (item.tag == 0x1F) return static_cast<char>(0x30 | value);
  if (item.tag == 0x21) return static_cast<char>(0x34 + value);
  return value == 4 ? 'A' : static_cast<char>(0x36 + value);
}

}  // namespace

std::optional<ByteSpan> CookieFieldOf(const CookieRecord& record, uint8_t tag) {
  const CookieEntry* cookie = record.Cookie();
  if (!cookie) return std::nullopt;
  TaggedItemWalker walker = ItemsOf(*cookie);
  while (const std::optional<TaggedItem> item = walker.Next())
    if (item->tag == tag) return item->data;
  return std::nullopt;
}

std::optional<CookieFieldTime> CookieTimeOf(const CookieRecord& record, uint8_t tag) {
  return TimeOfField(CookieFieldOf(record, tag));
}

inline void CookieRecordFields::AddLetter(const TaggedItem& item) {
  if (beyondLetters_) return;
  const std::optional<char> letter = StateLetter(item);
  if (!letter) return;
  if (letterCount_ == kMaxStateLetters) {
    beyondLetters_ = true;
    return;
  }
  letters_[letterCount_++] = *letter;
}

inline void CookieRecordFields::AddCookieItem(const TaggedItem& item) {
  if (IsOneByteTag(item.tag)) {
    flags_[(item.tag >> 6) & 1] |= uint64_t{1} << (item.tag & 63);
    return;
  }
  if (item.tag < kFirstFieldTag || item.tag > kLastFieldTag) return;
  const unsigned bit = 1u << (item.tag - kFirstFieldTag);
  if (fieldsFound_ & bit) return;  // the first of a tag counts
  fieldsFound_ |= bit;
  fields_[item.tag - kFirstFieldTag] = item.data;
}

CookieRecordFields::CookieRecordFields(ByteSpan data, size_t offset) : record_(CookieRecord::Read(data, offset)) {
  for (const CookieEntry& entry : record_.Entries()) {
    if (entry.kind != CookieEntryKind::Domain && entry.kind != CookieEntryKind::Cookie) continue;
    TaggedItemWalker walker = ItemsOf(entry);
    while (const std::optional<TaggedItem> item = walker.Next()) {
      AddLetter(*item);
      if (entry.kind == CookieEntryKind::Cookie) AddCookieItem(*item);
    }
  }
}

std::optional<ByteSpan> CookieRecordFields::Field(uint8_t tag) const {
  if (tag < kFirstFieldTag || tag > kLastFieldTag || !(fieldsFound_ >> (tag - kFirstFieldTag) & 1)) return std::nullopt;
  return fields_[tag - kFirstFieldTag];
}

std::optional<CookieFieldTime> CookieRecordFields::Time(uint8_t tag) const { return TimeOfField(Field(tag)); }

std::string_view CookieRecordFields::StateLetters() const {
  const std::string_view letters(letters_.data(), letterCount_);
  // Past 63 letters the text stays the 63 whole, a zero letter among them included, as it always did.
  return beyondLetters_ ? letters : ZeroTerminatedView(letters);
}

}  // namespace kemx
