#pragma once
// What the list's cells and the exported fields read of one cookie record,
// gathered in one walk over its entries: the cookie's first field of each tag
// from 0x10 to 0x18, the one-byte flags it holds, and the 状態 letters of its
// domains and its cookie. Texts are views of the data the record was read
// from: reading a record allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "formats/cookies/cookie_record.h"
#include "formats/tagged_record.h"

namespace kemx {

// A time field's value (all its bytes, big-endian) and its width, which decides how it shows.
struct CookieFieldTime {
  uint64_t value = 0;
  size_t width = 0;
};

// The data and the value of the first field of `tag` of the record's
// cookie, as CookieRecordFields gives them, found without reading the rest
// of the record: a sort reads one time of every record, a timeline a few
// fields of a record for each of its events.
std::optional<ByteSpan> CookieFieldOf(const CookieRecord& record, uint8_t tag);
std::optional<CookieFieldTime> CookieTimeOf(const CookieRecord& record, uint8_t tag);

class CookieRecordFields {
 public:
  // The record at `offset`, as CookieRecord::Read reads it.
  static CookieRecordFields Read(ByteSpan data, size_t offset) { return CookieRecordFields(data, offset); }

  const CookieRecord& Record() const { return record_; }
  // The data of the cookie's first field of `tag` (0x10 to 0x18); nothing
  // without a cookie or such a field.
  std::optional<ByteSpan> Field(uint8_t tag) const;
  // The value of the cookie's first field of `tag`; nothing without one, or
  // where it has no bytes or more than 8.
  std::optional<CookieFieldTime> Time(uint8_t tag) const;
  // Whether the cookie holds the one-byte flag `tag` (0x80 to 0xFF).
  bool HasFlag(uint8_t tag) const { return IsOneByteTag(tag) && (flags_[(tag >> 6) & 1] >> (tag & 63) & 1) != 0; }
  // The 状態 text: a letter for each flag and domain setting of the domains
  // and the cookie in order, at most 63; fewer end at a zero letter.
  std::string_view StateLetters() const;

 private:
  static constexpr uint8_t kFirstFieldTag = 0x10;
  static constexpr uint8_t kLastFieldTag = 0x18;
  static constexpr size_t kMaxStateLetters = 63;

  CookieRecordFields(ByteSpan data, size_t offset);
  void AddLetter(const TaggedItem& item);
  void AddCookieItem(const TaggedItem& item);

  CookieRecord record_;
  std::array<ByteSpan, kLastFieldTag - kFirstFieldTag + 1> fields_;
  uint16_t fieldsFound_ = 0;  // a bit per tag from 0x10
  std::array<uint64_t, 2> flags_{};  // a bit per tag from 0x80
  std::array<char, kMaxStateLetters> letters_;
  size_t letterCount_ = 0;
  bool beyondLetters_ = false;  // a 64th letter was met
};

}  // namespace kemx
