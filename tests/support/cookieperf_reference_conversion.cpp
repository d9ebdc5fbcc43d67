#include "support/cookieperf_reference_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/loaded_document.h"
#include "formats/tagged_record.h"

namespace kemx::test {
namespace {

inline constexpr size_t kFirstItem = 12;
inline constexpr size_t kMaxTimeSize = 8;
inline constexpr size_t kGroupCapacity = 32;

struct ExpiryField {
  size_t offset;  // of the value's first byte
  size_t size;
};

// A cookie's expiry field of 1 to 8 bytes, walking its fields one by one.
std::optional<ExpiryField> FindExpiry(ByteSpan cookie) {
  const std::optional<uint16_t> length = ReadU16Be(cookie, 1);
  if (!length || !InBounds(cookie, 0, 3u + *length)) return std::nullopt;
  const size_t end = 3u + *length;
  size_t position = 3;
  while (position < end) {
    const uint8_t tag = cookie[position];
    if (IsOneByteTag(tag)) {
      ++position;
      continue;
    }
    if (end - position < 3) return std::nullopt;
    const size_t fieldLength = size_t{cookie[position + 1]} << 8 | cookie[position + 2];
    if (fieldLength > end - position - 3) return std::nullopt;
    if (tag == kCookieExpiryTag) {
      if (fieldLength == 0 || fieldLength > kMaxTimeSize) return std::nullopt;
      return ExpiryField{position + 3, fieldLength};
    }
    position += 3 + fieldLength;
  }
  return std::nullopt;
}

class ReferenceExpiryGroup {
 public:
  void Clear() {
    count_ = 0;
    firstNonZero_ = false;
  }

  void Apply(std::vector<uint8_t>& image, size_t cookieOffset, ByteSpan cookie) {
    const std::optional<ExpiryField> field = FindExpiry(cookie);
    if (!field || count_ == kGroupCapacity) return;
    const ExpiryField expiry{cookieOffset + field->offset, field->size};
    const ByteSpan time = cookie.subspan(field->offset, field->size);
    const bool zero = std::all_of(time.begin(), time.end(), [](uint8_t b) { return b == 0; });
    if (count_ == 0) {
      entries_[0] = expiry;
      count_ = 1;
      firstNonZero_ = !zero;
      return;
    }
    if (firstNonZero_) {
      if (zero)
        Copy(image, entries_[0], expiry);
      else
        entries_[0] = expiry;
      return;
    }
    if (zero) {
      entries_[count_++] = expiry;
      return;
    }
    for (size_t i = 0; i < count_; ++i) Copy(image, expiry, entries_[i]);
    entries_[0] = expiry;
    count_ = 1;
    firstNonZero_ = true;
  }

 private:
  // The value in the target's width; one too large for it becomes all 0xFF bytes.
  static void Copy(std::vector<uint8_t>& image, const ExpiryField& from, const ExpiryField& to) {
    uint64_t value = 0;
    for (size_t i = 0; i < from.size; ++i) value = value << 8 | image[from.offset + i];
    const bool fits = to.size == 8 || value >> (8 * to.size) == 0;
    for (size_t i = 0; i < to.size; ++i)
      image[to.offset + i] = fits ? static_cast<uint8_t>(value >> (8 * (to.size - 1 - i))) : 0xFF;
  }

  std::array<ExpiryField, kGroupCapacity> entries_{};
  size_t count_ = 0;
  bool firstNonZero_ = false;
};

enum class LevelKind { Domain, Path, DomainOwnEnd };

struct OpenLevel {
  LevelKind kind;
  size_t offset;
  size_t length;
};

class ReferenceConverter {
 public:
  ReferenceConverter(ByteSpan file, std::string_view fileTitle) : file_(file), title_(fileTitle) {}

  CookieConversion Run() {
    Append(file_.first(kFirstItem));
    position_ = kFirstItem;
    while (!done_) Step();
    if (result_.failure) result_.image.clear();
    return std::move(result_);
  }

 private:
  std::vector<uint8_t>& Image() { return result_.image; }
  bool Fits(size_t extra) const {
    const size_t size = result_.image.size();
    return size <= kMaxImageSize && extra <= kMaxImageSize - size;
  }
  void Append(ByteSpan bytes) { Image().insert(Image().end(), bytes.begin(), bytes.end()); }

  void Step() {
    switch (ClassifyCookieItem(file_, position_)) {
      case CookieItemKind::DomainHeader: return OpenHeader(LevelKind::Domain);
      case CookieItemKind::PathHeader: return OpenHeader(LevelKind::Path);
      case CookieItemKind::Cookie: return CopyCookie();
      case CookieItemKind::EndMarker: return EndRecord();
      case CookieItemKind::Other: return Fail(CookieReadError(title_, position_));
    }
  }

  std::optional<size_t> ItemSize() const {
    const std::optional<uint16_t> length = ReadU16Be(file_, position_ + 1);
    if (!length || !InBounds(file_, position_, 3u + *length)) return std::nullopt;
    return 3u + *length;
  }

  bool Push(LevelKind kind, size_t length) {
    const auto isLevel = [](const OpenLevel& level) { return level.kind != LevelKind::DomainOwnEnd; };
    if (kind != LevelKind::DomainOwnEnd &&
        static_cast<size_t>(std::count_if(levels_.begin(), levels_.end(), isLevel)) == kMaxCookieLevels) {
      Fail(CookieReadError(title_, position_));
      return false;
    }
    if (!Fits(length)) {
      Fail(Error{ErrorCode::OutOfMemory, {std::string(title_)}});
      return false;
    }
    levels_.push_back(OpenLevel{kind, Image().size(), length});
    recordHasItems_ = true;
    Append(file_.subspan(position_, length));
    position_ += length;
    return true;
  }

  void OpenHeader(LevelKind kind) {
    const std::optional<size_t> size = ItemSize();
    if (!size) return Fail(CookieReadError(title_, position_));
    if (!Push(kind, *size)) return;
    expiryGroup_.Clear();
    if (kind == LevelKind::Domain && ReadU8(file_, position_) == kCookieEndPath) Push(LevelKind::DomainOwnEnd, 1);
  }

  void CopyCookie() {
    const std::optional<size_t> size = ItemSize();
    if (!size) return Fail(CookieReadError(title_, position_));
    if (!Fits(*size)) return Fail(Error{ErrorCode::OutOfMemory, {std::string(title_)}});
    const size_t cookieOffset = Image().size();
    const ByteSpan cookie = file_.subspan(position_, *size);
    Append(cookie);
    recordHasItems_ = true;
    position_ += *size;
    expiryGroup_.Apply(Image(), cookieOffset, cookie);
    EndRecord();
  }

  bool MarkerAt(uint8_t marker) const { return position_ + 1 < file_.size() && file_[position_] == marker; }

  void CopyEndMarkers() {
    while (MarkerAt(kCookieEndPath)) {
      if (!levels_.empty() && levels_.back().kind == LevelKind::Path) levels_.pop_back();
      Image().push_back(kCookieEndPath);
      ++position_;
    }
    while (MarkerAt(kCookieEndDomain)) {
      if (!levels_.empty() && levels_.back().kind == LevelKind::DomainOwnEnd) levels_.pop_back();
      if (!levels_.empty()) levels_.pop_back();
      Image().push_back(kCookieEndDomain);
      ++position_;
    }
  }

  std::vector<uint8_t> CloseAndReopen() {
    std::vector<uint8_t> bytes;
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      if (level->kind == LevelKind::Path) bytes.push_back(kCookieEndPath);
      if (level->kind == LevelKind::Domain) bytes.push_back(kCookieEndDomain);
    }
    for (const OpenLevel& level : levels_) {
      const auto header = Image().begin() + static_cast<std::ptrdiff_t>(level.offset);
      bytes.insert(bytes.end(), header, header + static_cast<std::ptrdiff_t>(level.length));
    }
    return bytes;
  }

  void EndRecord() {
    CopyEndMarkers();
    const std::vector<uint8_t> sequence = CloseAndReopen();
    if (!Fits(sequence.size() + 1)) return Fail(Error{ErrorCode::OutOfMemory, {std::string(title_)}});
    if (recordHasItems_) {
      Append(sequence);
      ++result_.count;
    } else {
      Image().resize(recordStart_);
    }
    recordStart_ = Image().size();
    recordHasItems_ = !levels_.empty();
    if (file_.size() - position_ <= 1) {
      Image().push_back(kCookieImageEnd);
      done_ = true;
    }
  }

  void Fail(Error error) {
    result_.failure = std::move(error);
    result_.count = 0;
    done_ = true;
  }

  ByteSpan file_;
  std::string_view title_;
  CookieConversion result_;
  std::vector<OpenLevel> levels_;
  ReferenceExpiryGroup expiryGroup_;
  size_t position_ = 0;
  size_t recordStart_ = kFirstItem;
  bool recordHasItems_ = false;
  bool done_ = false;
};

}  // namespace

CookieConversion ReferenceOperaConversion(ByteSpan file, std::string_view fileTitle) {
  return ReferenceConverter(file, fileTitle).Run();
}

}  // namespace kemx::test
