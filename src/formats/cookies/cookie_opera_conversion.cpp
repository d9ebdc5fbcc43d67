#include "formats/cookies/cookie_opera_conversion.h"

#include <algorithm>
#include <array>
#include <optional>

#include "formats/cookies/cookie_expiry_group.h"
#include "formats/cookies/cookie_image_writer.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr size_t kFirstItem = 12;
// The image grows by a quarter of the file, in steps that a small file does
// not overshoot much and that stay within a core's cache for a large one.
inline constexpr size_t kMinImageStep = 16 * 1024;
inline constexpr size_t kMaxImageStep = 256 * 1024;
// Open headers rarely add up to more than a few hundred bytes.
inline constexpr size_t kReopenStep = 1024;

enum class LevelKind { Domain, Path, DomainOwnEnd };  // DomainOwnEnd: the 0x85 right after a domain header

struct OpenLevel {
  LevelKind kind;
  size_t length;
};

// One pass over the file. Every record ends with the same bytes while the
// open levels stay the same: the markers closing them (innermost first) and
// their headers again (outermost first). That sequence is kept ready in
// `reopen_` as levels open and close, so a record costs two copies: the
// cookie with the end markers after it, and the sequence.
class OperaCookieConverter {
 public:
  OperaCookieConverter(ByteSpan file, std::string_view fileTitle)
      : file_(file),
        title_(fileTitle),
        out_(result_.image, std::clamp(file.size() / 4, kMinImageStep, kMaxImageStep)),
        reopen_(reopenBytes_, kReopenStep) {}

  CookieConversion Run() {
    // Re-opened headers make the image larger than the file; reserving
    // generously keeps the large image from being copied while it grows.
    result_.image.reserve(2 * file_.size() + 64);
    out_.Append(file_.first(kFirstItem));
    reopen_.Append(ByteSpan(std::array<uint8_t, kMaxCookieLevels>{}));
    position_ = kFirstItem;
    while (!done_) Step();
    out_.Finish();
    if (result_.failure) result_.image.clear();
    return std::move(result_);
  }

 private:
  void Step() {
    switch (ClassifyCookieItem(file_, position_)) {
      case CookieItemKind::DomainHeader: return OpenHeader(LevelKind::Domain);
      case CookieItemKind::PathHeader: return OpenHeader(LevelKind::Path);
      case CookieItemKind::Cookie: return CopyCookies();
      case CookieItemKind::EndMarker: return CopyEndMarkers();
      case CookieItemKind::Other: return Fail(CookieReadError(title_, position_));
    }
  }

  std::optional<size_t> ItemSize() const {
    const std::optional<TaggedItem> item = ReadTaggedItem(file_, position_, OneByteItems::NotAllowed);
    if (!item) return std::nullopt;
    return item->size;
  }

  bool Push(LevelKind kind, size_t length) {
    // The limit counts domain and path levels; a domain's 0x85 is no level.
    if (kind != LevelKind::DomainOwnEnd && closers_ == kMaxCookieLevels) {
      Fail(CookieReadError(title_, position_));
      return false;
    }
    if (!out_.Fits(length)) {
      Fail(OutOfMemory());
      return false;
    }
    levels_[depth_++] = OpenLevel{kind, length};
    const ByteSpan header = file_.subspan(position_, length);
    out_.Append(header);
    reopen_.Append(header);
    if (kind != LevelKind::DomainOwnEnd)
      reopenBytes_[kMaxCookieLevels - ++closers_] = kind == LevelKind::Path ? kCookieEndPath : kCookieEndDomain;
    recordHasItems_ = true;
    position_ += length;
    return true;
  }

  void Pop() {
    const OpenLevel& level = levels_[--depth_];
    reopen_.Truncate(reopen_.Size() - level.length);
    if (level.kind != LevelKind::DomainOwnEnd) --closers_;
  }

  LevelKind Top() const { return levels_[depth_ - 1].kind; }

  void OpenHeader(LevelKind kind) {
    const std::optional<size_t> size = ItemSize();
    if (!size) return Fail(CookieReadError(title_, position_));
    if (!Push(kind, *size)) return;
    expiryGroup_.Clear();
    if (kind == LevelKind::Domain && ReadU8(file_, position_) == kCookieEndPath) Push(LevelKind::DomainOwnEnd, 1);
  }

  // Cookies one after the other, the bulk of a file; each ends its record
  // as EndRecord() does. The writer and the position are worked on as
  // locals: a byte written to the image may alias any member, which would
  // then be read again after every copy.
  void CopyCookies() {
    const ByteSpan file = file_;
    CookieImageWriter out = out_;
    size_t position = position_;
    uint32_t count = 0;
    ByteSpan sequence = CloseAndReopen();
    std::optional<Error> failure;
    while (true) {
      // The head and a bounds check, not a whole TaggedItem: measurably faster in this loop.
      const std::optional<TaggedItemHead> head = ReadTaggedItemHead(file, position);
      if (!head || !InBounds(file, position, 3u + head->length)) {
        failure = CookieReadError(title_, position);
        break;
      }
      const size_t size = 3u + head->length;
      if (!out.Fits(size)) {
        failure = OutOfMemory();
        break;
      }
      const size_t cookieOffset = out.Size();
      const size_t start = position;
      position += size;
      if (position + 1 < file.size() && IsCookieEndMarker(file[position])) {
        position_ = position;
        SkipEndMarkers();
        position = position_;
        sequence = CloseAndReopen();
      }
      out.Append(file.subspan(start, position - start));
      expiryGroup_.Apply(std::span(result_.image).first(out.Size()), cookieOffset, file.subspan(start, size));
      if (!out.Fits(sequence.size() + 1)) {
        failure = OutOfMemory();
        break;
      }
      out.Append(sequence);
      ++count;
      if (file.size() - position <= 1) {
        out.Byte(kCookieImageEnd);
        done_ = true;
        break;
      }
      if (ReadU8(file, position) != kCookieRecordTag) break;
    }
    out_ = out;
    position_ = position;
    result_.count += count;
    recordStart_ = out_.Size();
    recordHasItems_ = depth_ != 0;
    if (failure) Fail(std::move(*failure));
  }

  void CopyEndMarkers() {
    const size_t start = position_;
    SkipEndMarkers();
    out_.Append(file_.subspan(start, position_ - start));
    EndRecord();
  }

  // The last byte of the file is never taken as an end marker.
  bool MarkerAt(uint8_t marker) const { return position_ + 1 < file_.size() && file_[position_] == marker; }

  // Closes the levels the end markers at the position close; the markers
  // themselves are copied as they stand.
  void SkipEndMarkers() {
    while (MarkerAt(kCookieEndPath)) {
      if (depth_ != 0 && Top() == LevelKind::Path) Pop();
      ++position_;
    }
    while (MarkerAt(kCookieEndDomain)) {
      if (depth_ != 0 && Top() == LevelKind::DomainOwnEnd) Pop();
      if (depth_ != 0) Pop();
      ++position_;
    }
  }

  ByteSpan CloseAndReopen() const {
    return ByteSpan(reopenBytes_).subspan(kMaxCookieLevels - closers_, reopen_.Size() - (kMaxCookieLevels - closers_));
  }

  // Closes the levels still open and opens them again for the next record.
  void EndRecord() {
    const ByteSpan sequence = CloseAndReopen();
    if (!out_.Fits(sequence.size() + 1)) return Fail(OutOfMemory());
    if (recordHasItems_) {
      out_.Append(sequence);
      ++result_.count;
    } else {
      out_.Truncate(recordStart_);  // end markers outside every level close nothing: no record
    }
    recordStart_ = out_.Size();
    recordHasItems_ = depth_ != 0;
    if (file_.size() - position_ <= 1) {
      out_.Byte(kCookieImageEnd);
      done_ = true;
    }
  }

  Error OutOfMemory() const { return Error{ErrorCode::OutOfMemory, {std::string(title_)}}; }

  void Fail(Error error) {
    result_.failure = std::move(error);
    result_.count = 0;
    done_ = true;
  }

  ByteSpan file_;
  std::string_view title_;
  CookieConversion result_;
  CookieImageWriter out_;
  std::array<OpenLevel, 2 * kMaxCookieLevels> levels_{};  // each level and a domain's 0x85
  size_t depth_ = 0;
  // kMaxCookieLevels bytes where the closing markers gather from the back,
  // then the open headers; CloseAndReopen() is the part in use.
  std::vector<uint8_t> reopenBytes_;
  CookieImageWriter reopen_;
  size_t closers_ = 0;
  CookieExpiryGroup expiryGroup_;
  size_t position_ = 0;
  size_t recordStart_ = kFirstItem;
  bool recordHasItems_ = false;  // a header or a cookie, so that the record has entries
  bool done_ = false;
};

}  // namespace

CookieConversion ConvertOperaCookies(ByteSpan file, std::string_view fileTitle) {
  return OperaCookieConverter(file, fileTitle).Run();
}

}  // namespace kemx
