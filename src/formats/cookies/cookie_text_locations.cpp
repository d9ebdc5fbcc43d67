#include "formats/cookies/cookie_text_locations.h"

#include <algorithm>
#include <array>

#include "formats/cookies/cookie_layout.h"

namespace kemx {
namespace {

inline constexpr size_t kFirstSlots = 4096;
inline constexpr size_t kMaxNameLength = 0xFFFF - 6;  // a header's 16-bit length holds 3 + 3 + name

// The parts of a text between separators, up to kCapacity of them. Kept as
// plain pointer and length pairs: the arrays are not cleared first.
template <size_t kCapacity>
class Parts {
 public:
  // False when the text has more parts than fit.
  bool Split(std::string_view text, char separator) {
    count_ = 0;
    size_t start = 0;
    while (true) {
      const size_t end = text.find(separator, start);
      if (!Add(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))) return false;
      if (end == std::string_view::npos) return true;
      start = end + 1;
    }
  }
  bool Add(std::string_view part) {
    if (count_ == kCapacity) return false;
    parts_[count_++] = {part.data(), part.size()};
    return true;
  }
  size_t Size() const { return count_; }
  std::string_view operator[](size_t i) const { return std::string_view(parts_[i].data, parts_[i].size); }
  bool NamesFit() const {
    for (size_t i = 0; i < count_; ++i)
      if (parts_[i].size > kMaxNameLength) return false;
    return true;
  }

 private:
  struct Part {
    const char* data;
    size_t size;
  };
  std::array<Part, kCapacity> parts_;
  size_t count_ = 0;
};

bool IsAddress(std::string_view domain) {
  return std::all_of(domain.begin(), domain.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

void AppendHeader(std::vector<uint8_t>& out, uint8_t recordTag, uint8_t nameTag, std::string_view name) {
  const auto length = static_cast<uint16_t>(name.size());
  const uint8_t head[] = {recordTag, static_cast<uint8_t>((length + 3) >> 8), static_cast<uint8_t>(length + 3),
                          nameTag,   static_cast<uint8_t>(length >> 8),       static_cast<uint8_t>(length)};
  out.insert(out.end(), std::begin(head), std::end(head));
  out.insert(out.end(), name.begin(), name.end());
}

}  // namespace

CookieTextLocations::CookieTextLocations() : slots_(kFirstSlots, Slot{0, kEmpty}), mask_(kFirstSlots - 1) {}

uint32_t CookieTextLocations::Add(size_t slot, uint32_t hash, std::string_view domain, std::string_view subdomain,
                                  std::string_view path) {
  const auto number = static_cast<uint32_t>(locations_.size());
  slots_[slot] = {hash, number};
  const std::string_view key(domain.data(), static_cast<size_t>(path.data() + path.size() - domain.data()));
  CookieTextLocation& location = locations_.emplace_back();
  Placed& placed = placed_.emplace_back();
  location.keyStart = keyCopies_.size();
  location.keyLength = key.size();
  keyCopies_ += key;
  if (2 * locations_.size() > slots_.size()) Grow();

  if (domain.empty()) return number;
  // More levels than a record holds do not fit either way.
  Parts<kMaxCookieLevels> labels;
  if (IsAddress(domain)) {
    labels.Add(domain);
  } else if (!labels.Split(domain.starts_with('.') ? domain.substr(1) : domain, '.')) {
    return number;
  }
  if (labels.Size() >= kMaxCookieLevels || !labels.NamesFit()) return number;
  if (subdomain != "TRUE" && subdomain != "FALSE") return number;
  Parts<kMaxCookieLevels> components;
  if (path.size() >= 2 && !components.Split(path.substr(1), '/')) return number;
  if (labels.Size() + components.Size() >= kMaxCookieLevels || !components.NamesFit()) return number;

  location.valid = true;
  location.serverOnly = subdomain == "FALSE";
  location.fitSlack = static_cast<uint8_t>(3 + labels.Size());
  placed.renderingStart = renderings_.size();
  placed.textStart = texts_.size();
  // Domain labels nest from the last to the first; a 0x85 follows every
  // header but the innermost. Path components nest from the first down.
  for (size_t i = labels.Size(); i-- > 0;) {
    AppendHeader(renderings_, kCookieDomainTag, kCookieDomainNameTag, labels[i]);
    texts_ += ' ';
    texts_ += labels[i];
    if (i > 0) {
      renderings_.push_back(kCookieEndPath);
      texts_ += ' ';
    }
  }
  for (size_t i = 0; i < components.Size(); ++i) {
    AppendHeader(renderings_, kCookiePathTag, kCookiePathNameTag, components[i]);
    texts_ += ' ';
    texts_ += components[i];
  }
  location.headerBytes = static_cast<uint32_t>(renderings_.size() - placed.renderingStart);
  renderings_.insert(renderings_.end(), 1 + components.Size(), kCookieEndPath);
  renderings_.insert(renderings_.end(), labels.Size(), kCookieEndDomain);
  location.closingBytes = static_cast<uint8_t>(1 + components.Size() + labels.Size());
  placed.textLength = texts_.size() - placed.textStart;
  return number;
}

void CookieTextLocations::Grow() {
  std::vector<Slot> grown(2 * slots_.size(), Slot{0, kEmpty});
  const size_t mask = grown.size() - 1;
  for (const Slot slot : slots_) {
    if (slot.location == kEmpty) continue;
    size_t at = slot.hash & mask;
    while (grown[at].location != kEmpty) at = (at + 1) & mask;
    grown[at] = slot;
  }
  slots_ = std::move(grown);
  mask_ = mask;
}

}  // namespace kemx
