#include "edit/cookie_writer.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "docs/tagged_record.h"
#include "shell/atomic_file_writer.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

constexpr uint8_t kEndOfPath = 0x85;
constexpr uint8_t kEndOfDomain = 0x84;
constexpr int kMaxOpenHeaders = 32;

enum class ItemKind { Domain, Path, Cookie, EndMarker, Bad };

ItemKind Classify(ByteSpan image, size_t position) {
  const std::optional<uint8_t> tag = ReadU8(image, position);
  if (!tag) return ItemKind::Bad;
  if (*tag == kEndOfPath || *tag == kEndOfDomain) return ItemKind::EndMarker;
  if (*tag == 0x03) return ItemKind::Cookie;
  const std::optional<uint8_t> field = ReadU8(image, position + 3);
  if (*tag == 0x01 && field == 0x1E) return ItemKind::Domain;
  if (*tag == 0x02 && field == 0x1D) return ItemKind::Path;
  return ItemKind::Bad;
}

std::string Hex(uint64_t value, bool prefix) {
  char text[24];
  std::snprintf(text, sizeof text, prefix ? "%#llX" : "%llX", static_cast<unsigned long long>(value));
  return text;
}

struct OpenHeader {
  size_t offset = 0;
  size_t length = 0;
  ItemKind kind = ItemKind::Domain;
};

class CookieFileMerger {
 public:
  CookieFileMerger(ByteSpan image, size_t limit, AtomicFileWriter& file, std::string_view title)
      : image_(image), limit_(limit), file_(file), title_(title) {}

  CookieWriteResult Run() {
    Append(image_.subspan(0, 12));
    position_ = 12;
    while (position_ < limit_) {
      const ItemKind kind = Classify(image_, position_);
      bool ok = false;
      if (kind == ItemKind::Domain || kind == ItemKind::Path) {
        ok = Header(kind);
      } else if (kind == ItemKind::Cookie) {
        ok = Cookie() && EndOfGroup(true);
      } else if (kind == ItemKind::EndMarker) {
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
    result_.messages.push_back(FormatMessage(
        "%s " + std::string(text::kReadError) + " @ " + Hex(position_, position_ != 0), "Memory"));
    return false;
  }

  bool Header(ItemKind kind) {
    std::optional<size_t> length = ItemLength(position_);
    if (!length) return BadData();
    if (kind == ItemKind::Domain && ReadU8(image_, position_ + *length) == kEndOfPath) ++*length;
    if (pending_ >= depth_ && SameAsOpen(depth_, *length)) {
      ++depth_;
      position_ += *length;
      return true;
    }
    if (kind == ItemKind::Domain && last_ != kEndOfPath) buffer_.push_back(kEndOfPath);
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
      while (position_ < limit_ - 1 && Classify(image_, position_) == ItemKind::EndMarker) ++position_;
    } else {
      if (afterCookie) buffer_.push_back(kEndOfPath);
      for (int level = depth_ - 1; level >= 0; --level) buffer_.push_back(Closing(open_[level].kind));
      buffer_.push_back(kEndOfDomain);
      position_ = limit_;
    }
    if (!file_.Write(ByteSpan(buffer_.data(), buffer_.size()))) {
      result_.messages.push_back(FormatMessage(
          "%s  " + std::string(text::kReadError) + " @ " + Hex(file_.BytesWritten(), false), title_));
      return false;
    }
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

  static uint8_t Closing(ItemKind kind) { return kind == ItemKind::Path ? kEndOfPath : kEndOfDomain; }

  void Append(ByteSpan bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

  ByteSpan image_;
  size_t limit_;
  AtomicFileWriter& file_;
  std::string title_;
  CookieWriteResult result_;
  std::vector<uint8_t> buffer_;
  std::array<OpenHeader, kMaxOpenHeaders> open_{};
  size_t position_ = 0;
  int depth_ = 0;
  int pending_ = -1;
  uint8_t last_ = kEndOfPath;
};

}  // namespace

CookieWriteResult WriteCookieFile(const std::filesystem::path& path, ByteSpan image, uint32_t limit,
                                  std::string_view fileTitle) {
  CookieWriteResult result;
  if (image.size() < 12 || limit > image.size() || limit < 12) {
    result.messages.push_back(FormatMessage("%s " + std::string(text::kReadError) + " @ 0", "Memory"));
    return result;
  }
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(path);
  if (!file) return result;
  result = CookieFileMerger(image, limit, *file, fileTitle).Run();
  if (result.success && !file->Commit()) result.success = false;
  return result;
}

}  // namespace kemx
