#pragma once
// The distinct locations of a cookies.txt's lines. A file repeats its domains
// and paths: each distinct run of a line's domain, subdomain and path fields
// is split into labels and components, checked and rendered once (its
// headers, its closing bytes, its sort text), and a line only looks it up by
// those raw bytes in an open-addressed table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kemx {

// What a line's conversion needs of its location, kept small: a file's
// lines seldom repeat their neighbours' locations, so each one is a read
// from all over memory.
struct CookieTextLocation {
  size_t keyStart = 0;  // in the copies of the keys
  size_t keyLength = 0;
  uint32_t headerBytes = 0;
  uint8_t closingBytes = 0;
  uint8_t fitSlack = 0;  // the room the import asks for beyond a record's bytes
  bool valid = false;    // the domain, subdomain and path fields can be converted
  bool serverOnly = false;
};

class CookieTextLocations {
 public:
  CookieTextLocations();

  // Keys are short (a domain, a flag, a path): eight bytes a step, the last
  // step overlapping the one before, each mixed in by a multiplication.
  static uint32_t HashOf(std::string_view key) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    uint64_t hash = key.size() * kMultiplier;
    const auto mix = [&](uint64_t word) {
      hash = (hash ^ word) * kMultiplier;
      hash ^= hash >> 29;
    };
    if (key.size() >= 8) {
      size_t at = 0;
      for (; at + 8 < key.size(); at += 8) mix(Word(key.data() + at));
      mix(Word(key.data() + key.size() - 8));
    } else {
      uint64_t word = 0;
      std::memcpy(&word, key.data(), key.size());
      mix(word);
    }
    return static_cast<uint32_t>(hash >> 32);
  }

  // Hints that a key of this hash is looked up soon: its slot is fetched
  // from memory, and some lines later the key of the location it holds.
  void PrefetchSlot(uint32_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }
  void PrefetchLocation(uint32_t hash) const {
    const Slot slot = slots_[hash & mask_];
    if (slot.location == kEmpty) return;
    const CookieTextLocation& location = locations_[slot.location];
    __builtin_prefetch(keyCopies_.data() + location.keyStart);
  }

  // The number of the location of a line's three fields, which must lie one
  // separator apart in the text; added when new. `hash` is their HashOf.
  [[gnu::always_inline]] uint32_t Find(std::string_view domain, std::string_view subdomain, std::string_view path,
                                       uint32_t hash) {
    const std::string_view key(domain.data(), static_cast<size_t>(path.data() + path.size() - domain.data()));
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const Slot found = slots_[slot];
      if (found.location == kEmpty) return Add(slot, hash, domain, subdomain, path);
      if (found.hash == hash && KeyOf(locations_[found.location]) == key) return found.location;
    }
  }

  const CookieTextLocation& operator[](uint32_t location) const { return locations_[location]; }
  size_t Size() const { return locations_.size(); }
  // Its headers, then its closing bytes.
  const uint8_t* Rendering(uint32_t location) const { return renderings_.data() + placed_[location].renderingStart; }
  // The text a location is sorted by, as the formatter's comparison text
  // reads it: a blank before each name and one for each 0x85.
  std::string_view Text(uint32_t location) const {
    return std::string_view(texts_).substr(placed_[location].textStart, placed_[location].textLength);
  }

 private:
  struct Slot {
    uint32_t hash;
    uint32_t location;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Placed {
    size_t renderingStart = 0;
    size_t textStart = 0;
    size_t textLength = 0;
  };

  std::string_view KeyOf(const CookieTextLocation& location) const {
    return std::string_view(keyCopies_).substr(location.keyStart, location.keyLength);
  }

  static uint64_t Word(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }

  uint32_t Add(size_t slot, uint32_t hash, std::string_view domain, std::string_view subdomain, std::string_view path);
  void Grow();

  std::vector<Slot> slots_;
  size_t mask_;
  std::vector<CookieTextLocation> locations_;
  std::vector<Placed> placed_;
  std::string keyCopies_;  // next to each other: fewer reads from memory than the keys in the text
  std::vector<uint8_t> renderings_;
  std::string texts_;
};

}  // namespace kemx
