#pragma once
// One self-contained record of a converted cookie image, read as its entry
// list: one entry per domain or path header, then the cookie (or an empty
// no-cookie entry when the record only closes levels). Every entry lies
// inside the data it was read from.
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

#include "formats/cookies/cookie_layout.h"
#include "shell/byte_reader.h"

namespace kemx {

enum class CookieEntryKind { Domain, Path, Cookie, NoCookie };

struct CookieEntry {
  CookieEntryKind kind = CookieEntryKind::NoCookie;
  ByteSpan bytes;  // the header (with a 0x85 or marker run it owns) or the cookie with its end markers
  // The header or cookie item alone (3 + its length): its fields are read
  // here, so that the markers after it never pass for field data.
  ByteSpan item;
};

class CookieRecord {
 public:
  // Reads the entries starting at `offset`. An item that does not fit in
  // `data` ends the list before it; so does a header beyond the 32 levels.
  static CookieRecord Read(ByteSpan data, size_t offset);

  std::span<const CookieEntry> Entries() const { return {Slots(), count_}; }
  bool Empty() const { return count_ == 0; }
  // The cookie entry, or nothing (no cookie, or a no-cookie entry).
  const CookieEntry* Cookie() const;
  // The sum of the entry lengths: the record's size in the data.
  size_t Length() const;

 private:
  void Add(CookieEntryKind kind, ByteSpan bytes, size_t itemLength) {
    ::new (Slots() + count_++) CookieEntry{kind, bytes, bytes.first(itemLength)};
  }
  CookieEntry* Slots() { return std::launder(reinterpret_cast<CookieEntry*>(slots_)); }
  const CookieEntry* Slots() const { return std::launder(reinterpret_cast<const CookieEntry*>(slots_)); }

  // Room for the deepest record; only the first `count_` entries are ever set: setting all of
  // them on every read cost more than reading most records.
  alignas(CookieEntry) std::byte slots_[sizeof(CookieEntry) * (kMaxCookieLevels + 1)];
  size_t count_ = 0;
};

// The name of a header item (its first field's data), cut to the item.
ByteSpan CookieHeaderName(ByteSpan header);

}  // namespace kemx
