#include "docs/cookie_opera_conversion.h"

#include <optional>

#include "docs/cookie_expiry_group.h"
#include "docs/cookie_image_writer.h"
#include "docs/cookie_layout.h"
#include "docs/cookie_read_error.h"
#include "docs/tagged_record.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

inline constexpr size_t kFirstItem = 12;

enum class LevelKind { Domain, Path, DomainOwnEnd };  // DomainOwnEnd: the 0x85 right after a domain header

struct OpenLevel {
  LevelKind kind;
  size_t offset;  // of the first copy in the image, which is never changed afterwards
  size_t length;
};

class OperaCookieConverter {
 public:
  OperaCookieConverter(ByteSpan file, std::string_view fileTitle) : file_(file), title_(fileTitle), out_(result_.image) {}

  CookieConversion Run() {
    // Re-opened headers make the image larger than the file; reserving
    // generously keeps the large image from being copied while it grows.
    result_.image.reserve(2 * file_.size() + 64);
    out_.Append(file_.first(kFirstItem));
    position_ = kFirstItem;
    while (!done_) Step();
    out_.Finish();
    if (!result_.succeeded) result_.image.clear();
    return std::move(result_);
  }

 private:
  void Step() {
    switch (ClassifyCookieItem(file_, position_)) {
      case CookieItemKind::DomainHeader: return OpenHeader(LevelKind::Domain);
      case CookieItemKind::PathHeader: return OpenHeader(LevelKind::Path);
      case CookieItemKind::Cookie: return CopyCookie();
      case CookieItemKind::EndMarker: return EndRecord();
      case CookieItemKind::Other: return Fail(CookieReadErrorMessage(title_, position_));
    }
  }

  std::optional<size_t> ItemSize() const {
    const std::optional<uint16_t> length = ReadU16Be(file_, position_ + 1);
    if (!length || !InBounds(file_, position_, 3u + *length)) return std::nullopt;
    return 3u + *length;
  }

  bool Push(LevelKind kind, size_t length) {
    if (levels_.size() == kMaxCookieLevels) {
      Fail(CookieReadErrorMessage(title_, position_));
      return false;
    }
    if (!out_.Fits(length)) {
      Fail(FormatMessage(text::kOutOfMemory, title_));
      return false;
    }
    levels_.push_back(OpenLevel{kind, out_.Size(), length});
    closeAndReopenValid_ = false;
    recordHasItems_ = true;
    out_.Append(file_.subspan(position_, length));
    position_ += length;
    return true;
  }

  void OpenHeader(LevelKind kind) {
    const std::optional<size_t> size = ItemSize();
    if (!size) return Fail(CookieReadErrorMessage(title_, position_));
    if (!Push(kind, *size)) return;
    expiryGroup_.Clear();
    if (kind == LevelKind::Domain && ReadU8(file_, position_) == kCookieEndPath) Push(LevelKind::DomainOwnEnd, 1);
  }

  void CopyCookie() {
    const std::optional<size_t> size = ItemSize();
    if (!size) return Fail(CookieReadErrorMessage(title_, position_));
    if (!out_.Fits(*size)) return Fail(FormatMessage(text::kOutOfMemory, title_));
    const size_t cookieOffset = out_.Size();
    const ByteSpan cookie = file_.subspan(position_, *size);
    out_.Append(cookie);
    recordHasItems_ = true;
    position_ += *size;
    expiryGroup_.Apply(result_.image, cookieOffset, cookie);
    EndRecord();
  }

  // The last byte of the file is never taken as an end marker.
  bool MarkerAt(uint8_t marker) const { return position_ + 1 < file_.size() && file_[position_] == marker; }

  void Pop() {
    levels_.pop_back();
    closeAndReopenValid_ = false;
  }

  void CopyEndMarkers() {
    while (MarkerAt(kCookieEndPath)) {
      if (!levels_.empty() && levels_.back().kind == LevelKind::Path) Pop();
      out_.Byte(kCookieEndPath);
      ++position_;
    }
    while (MarkerAt(kCookieEndDomain)) {
      if (!levels_.empty() && levels_.back().kind == LevelKind::DomainOwnEnd) Pop();
      if (!levels_.empty()) Pop();
      out_.Byte(kCookieEndDomain);
      ++position_;
    }
  }

  // The markers closing the open levels (innermost first) and the open
  // headers again (outermost first); kept while the levels stay the same.
  const std::vector<uint8_t>& CloseAndReopen() {
    std::vector<uint8_t>& bytes = closeAndReopen_;
    if (closeAndReopenValid_) return bytes;
    closeAndReopenValid_ = true;
    bytes.clear();
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      if (level->kind == LevelKind::Path) bytes.push_back(kCookieEndPath);
      if (level->kind == LevelKind::Domain) bytes.push_back(kCookieEndDomain);
    }
    const ByteSpan image(result_.image);
    for (const OpenLevel& level : levels_) {
      const ByteSpan header = image.subspan(level.offset, level.length);
      bytes.insert(bytes.end(), header.begin(), header.end());
    }
    return bytes;
  }

  // Closes the levels still open and opens them again for the next record.
  void EndRecord() {
    CopyEndMarkers();
    const std::vector<uint8_t>& sequence = CloseAndReopen();
    if (!out_.Fits(sequence.size() + 1)) return Fail(FormatMessage(text::kOutOfMemory, title_));
    if (recordHasItems_) {
      out_.Append(ByteSpan(sequence));
      ++result_.count;
    } else {
      out_.Truncate(recordStart_);  // end markers outside every level close nothing: no record
    }
    recordStart_ = out_.Size();
    recordHasItems_ = !levels_.empty();
    if (file_.size() - position_ <= 1) {
      out_.Byte(kCookieImageEnd);
      result_.succeeded = true;
      done_ = true;
    }
  }

  void Fail(std::string message) {
    result_.messages.push_back(std::move(message));
    result_.succeeded = false;
    result_.count = 0;
    done_ = true;
  }

  ByteSpan file_;
  std::string_view title_;
  CookieConversion result_;
  CookieImageWriter out_;
  std::vector<OpenLevel> levels_;
  std::vector<uint8_t> closeAndReopen_;
  bool closeAndReopenValid_ = false;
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
