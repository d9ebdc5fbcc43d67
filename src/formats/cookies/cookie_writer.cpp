#include "formats/cookies/cookie_writer.h"

#include <array>
#include <optional>
#include <vector>

#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "shell/atomic_file_writer.h"

namespace kemx {
namespace {

constexpr int kMaxOpenHeaders = static_cast<int>(kMaxCookieLevels);

struct OpenHeader {
  size_t offset = 0;
  size_t length = 0;
  CookieItemKind kind = CookieItemKind::DomainHeader;
};

class CookieFileMerger {
 public:
  CookieFileMerger(ByteSpan image, size_t limit, AtomicFileWriter& file) : image_(image), limit_(limit), file_(file) {}

  CookieWriteResult Run() {
    Append(image_.subspan(0, 12));
    position_ = 12;
    while (position_ < limit_) {
      const CookieItemKind kind = ClassifyCookieItem(image_, position_);
      bool ok = false;
      if (kind == CookieItemKind::DomainHeader || kind == CookieItemKind::PathHeader) {
        ok = Header(kind);
      } else if (kind == CookieItemKind::Cookie) {
        ok = Cookie() && EndOfGroup(true);
      } else if (kind == CookieItemKind::EndMarker) {
        ok = EndOfGroup(false);
      } else {
        ok = BadData();
      }
      if (!ok) return std::move(result_);
    }
    result_.success = position_ == limit_;
    return std::move(result_);
  }

 private:
  std::optional<size_t> ItemLength(size_t position) const {
    const std::optional<uint16_t> length = ReadU16Be(image_, position + 1);
    if (!length || !InBounds(image_, position, 3u + *length)) return std::nullopt;
    return 3u + *length;
  }

  bool BadData() {
    result_.messages.push_back(CookieReadErrorMessage("Memory", position_));
    return false;
  }

  bool Header(CookieItemKind kind) {
    std::optional<size_t> length = ItemLength(position_);
    if (!length) return BadData();
    if (kind == CookieItemKind::DomainHeader && ReadU8(image_, position_ + *length) == kCookieEndPath) ++*length;
    if (pending_ >= depth_ && SameAsOpen(depth_, *length)) {
      ++depth_;
      position_ += *length;
      return true;
    }
    if (kind == CookieItemKind::DomainHeader && last_ != kCookieEndPath) buffer_.push_back(kCookieEndPath);
    for (int level = pending_; level >= depth_; --level) buffer_.push_back(Closing(open_[level].kind));
    pending_ = -1;
    if (depth_ >= kMaxOpenHeaders) return false;  // deeper than the file format nests
    open_[depth_++] = {position_, *length, kind};
    Append(image_.subspan(position_, *length));
    position_ += *length;
    last_ = buffer_.back();
    return true;
  }

  bool Cookie() {
    const std::optional<size_t> length = ItemLength(position_);
    if (!length) return BadData();
    Append(image_.subspan(position_, *length));
    position_ += *length;
    return true;
  }

  bool EndOfGroup(bool afterCookie) {
    if (limit_ - position_ >= 20) {
      while (position_ < limit_ - 1 && ClassifyCookieItem(image_, position_) == CookieItemKind::EndMarker) ++position_;
    } else {
      if (afterCookie) buffer_.push_back(kCookieEndPath);
      for (int level = depth_ - 1; level >= 0; --level) buffer_.push_back(Closing(open_[level].kind));
      buffer_.push_back(kCookieEndDomain);
      position_ = limit_;
    }
    // The caller reports a failed write; the target is left as it was.
    if (!file_.Write(ByteSpan(buffer_.data(), buffer_.size()))) return false;
    buffer_.clear();
    pending_ = depth_ - 1;
    depth_ = 0;
    return true;
  }

  bool SameAsOpen(int level, size_t length) const {
    if (level >= kMaxOpenHeaders) return false;
    const OpenHeader& open = open_[level];
    if (open.length != length) return false;
    const ByteSpan a = image_.subspan(open.offset, length);
    const ByteSpan b = image_.subspan(position_, length);
    return std::equal(a.begin(), a.end(), b.begin());
  }

  static uint8_t Closing(CookieItemKind kind) {
    return kind == CookieItemKind::PathHeader ? kCookieEndPath : kCookieEndDomain;
  }

  void Append(ByteSpan bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

  ByteSpan image_;
  size_t limit_;
  AtomicFileWriter& file_;
  CookieWriteResult result_;
  std::vector<uint8_t> buffer_;
  std::array<OpenHeader, kMaxOpenHeaders> open_{};
  size_t position_ = 0;
  int depth_ = 0;
  int pending_ = -1;
  uint8_t last_ = kCookieEndPath;
};

}  // namespace

CookieWriteResult WriteCookieFile(const std::filesystem::path& path, ByteSpan image, uint32_t limit) {
  CookieWriteResult result;
  if (image.size() < 12 || limit > image.size() || limit < 12) {
    result.messages.push_back(CookieReadErrorMessage("Memory", 0));
    return result;
  }
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(path);
  if (!file) return result;
  result = CookieFileMerger(image, limit, *file).Run();
  if (result.success && !file->Commit()) result.success = false;
  return result;
}

}  // namespace kemx
