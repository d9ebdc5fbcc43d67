#include "formats/cookies/cookie_writer.h"

#include <array>
#include <optional>
#include <vector>

#include "formats/cookies/cookie_expiry_group.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/tagged_record.h"
#include "shell/atomic_file_writer.h"

namespace kemx {
namespace {

Error WriteFailed() { return Error{ErrorCode::WriteError, {}}; }

constexpr int kMaxOpenHeaders = static_cast<int>(kMaxCookieLevels);
constexpr size_t kLimitPastRecords = 2;  // the limit is the end of the records + 2

struct OpenHeader {
  size_t offset = 0;
  size_t length = 0;
  CookieItemKind kind = CookieItemKind::DomainHeader;
  bool withOwnEnd = false;     // a domain header written with the 0x85 that followed it
  bool pathPartEnded = false;  // a domain's own cookies and paths are closed by a 0x85
  // The innermost header of a record without a cookie: the next record opens
  // it again, or the empty record would vanish into it.
  bool endsEmptyRecord = false;
};

// The file keeps the chain of headers still open (`open_`, `openDepth_`);
// each record of the image walks its own chain against it (`depth_`). A
// header or cookie first closes every open level deeper than its chain, so
// it lands under its own domain and path.
class CookieFileMerger {
 public:
  CookieFileMerger(ByteSpan image, size_t limit, AtomicFileWriter& file) : image_(image), limit_(limit), file_(file) {}

  Result<Done> Run() {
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
      if (!ok) return badData_ ? CookieReadError("Memory", *badData_) : WriteFailed();
    }
    if (position_ != limit_) return WriteFailed();
    return Done{};
  }

 private:
  std::optional<size_t> ItemLength(size_t position) const {
    const std::optional<TaggedItem> item = ReadTaggedItem(image_, position, OneByteItems::NotAllowed);
    if (!item) return std::nullopt;
    return item->size;
  }

  bool BadData() {
    badData_ = position_;
    return false;
  }

  bool Header(CookieItemKind kind) {
    std::optional<size_t> length = ItemLength(position_);
    if (!length) return BadData();
    const bool withOwnEnd =
        kind == CookieItemKind::DomainHeader && ReadU8(image_, position_ + *length) == kCookieEndPath;
    if (withOwnEnd) ++*length;
    if (depth_ < openDepth_ && !open_[depth_].endsEmptyRecord && SameAsOpen(depth_, *length)) {
      ++depth_;
      position_ += *length;
      return true;
    }
    if (!OpenHeaderAt(position_, *length, kind, withOwnEnd)) return false;
    position_ += *length;
    return true;
  }

  // Writes the header at `offset` of the image as the next level of the chain.
  bool OpenHeaderAt(size_t offset, size_t length, CookieItemKind kind, bool withOwnEnd) {
    CloseDeeperThanChain();
    if (depth_ >= kMaxOpenHeaders) return false;  // deeper than the file format nests
    // A sub-domain follows its parent's own cookies and paths.
    if (kind == CookieItemKind::DomainHeader && depth_ > 0) EndPathPart(open_[depth_ - 1]);
    open_[depth_] = {offset, length, kind, withOwnEnd, withOwnEnd};
    openDepth_ = ++depth_;
    Append(image_.subspan(offset, length));
    wroteHeader_ = true;
    groupHasZeroExpiry_ = groupHasNonZeroExpiry_ = false;  // the loader starts a new expiry group
    return true;
  }

  bool Cookie() {
    const std::optional<size_t> length = ItemLength(position_);
    if (!length) return BadData();
    CloseDeeperThanChain();
    // The loader gives a zero expiry the expiry of another cookie read since
    // the last header: a cookie that would mix the two opens its innermost
    // header again, so that every expiry stays as it is.
    const ByteSpan cookie = image_.subspan(position_, *length);
    if (const std::optional<CookieExpiryField> expiry = CookieExpiryGroup::FindExpiry(cookie)) {
      const bool zero = ReadUnsignedBe(cookie, expiry->offset, expiry->width) == 0u;
      if ((zero ? groupHasNonZeroExpiry_ : groupHasZeroExpiry_) && depth_ > 0) {
        const OpenHeader innermost = open_[--depth_];
        if (!OpenHeaderAt(innermost.offset, innermost.length, innermost.kind, innermost.withOwnEnd)) return false;
      }
      (zero ? groupHasZeroExpiry_ : groupHasNonZeroExpiry_) = true;
    }
    Append(cookie);
    position_ += *length;
    return true;
  }

  bool EndOfGroup(bool afterCookie) {
    if (!afterCookie && depth_ > 0) {
      // An empty record whose headers were all open already would end with
      // the record before it: its innermost header is closed and written again.
      if (!wroteHeader_) {
        const OpenHeader innermost = open_[--depth_];
        OpenHeaderAt(innermost.offset, innermost.length, innermost.kind, innermost.withOwnEnd);
      }
      open_[depth_ - 1].endsEmptyRecord = true;
    }
    // The image's markers are not copied: the writer makes its own. Any
    // number of them may close the last record, which ends where the
    // records do, two bytes before the limit.
    const size_t recordsEnd = limit_ - kLimitPastRecords;
    while (position_ < recordsEnd && ClassifyCookieItem(image_, position_) == CookieItemKind::EndMarker) ++position_;
    if (position_ >= recordsEnd) {
      depth_ = 0;
      CloseDeeperThanChain();
      AppendMarker(kCookieEndDomain);
      position_ = limit_;
    }
    // The caller reports a failed write; the target is left as it was.
    if (!file_.Write(ByteSpan(buffer_.data(), buffer_.size()))) return false;
    buffer_.clear();
    depth_ = 0;
    wroteHeader_ = false;
    return true;
  }

  // A path closes with 0x85; a domain with 0x84, after the 0x85 that ends
  // its own cookies and paths when none has yet. Markers in a row are read
  // as 0x85s, then 0x84s, and a 0x84 closes a level of either kind: after
  // a 0x84 every level of the row closes with 0x84, as a 0x85 would start a
  // row of its own, an empty record.
  void CloseDeeperThanChain() {
    while (openDepth_ > depth_) {
      OpenHeader& open = open_[--openDepth_];
      if (open.kind == CookieItemKind::PathHeader) {
        AppendMarker(domainClosedInRow_ ? kCookieEndDomain : kCookieEndPath);
      } else {
        EndPathPart(open);
        AppendMarker(kCookieEndDomain);
      }
    }
  }

  void EndPathPart(OpenHeader& open) {
    if (open.kind != CookieItemKind::DomainHeader || open.pathPartEnded || domainClosedInRow_) return;
    AppendMarker(kCookieEndPath);
    open.pathPartEnded = true;
  }

  void AppendMarker(uint8_t marker) {
    buffer_.push_back(marker);
    if (marker == kCookieEndDomain) domainClosedInRow_ = true;
  }

  bool SameAsOpen(int level, size_t length) const {
    const OpenHeader& open = open_[level];
    if (open.length != length) return false;
    const ByteSpan a = image_.subspan(open.offset, length);
    const ByteSpan b = image_.subspan(position_, length);
    return std::equal(a.begin(), a.end(), b.begin());
  }

  void Append(ByteSpan bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    domainClosedInRow_ = false;
  }

  ByteSpan image_;
  size_t limit_;
  AtomicFileWriter& file_;
  std::optional<size_t> badData_;  // where a byte starts no record
  std::vector<uint8_t> buffer_;
  std::array<OpenHeader, kMaxOpenHeaders> open_{};
  size_t position_ = 0;
  int openDepth_ = 0;  // headers open in the file
  int depth_ = 0;      // headers of the current record's chain met so far
  bool domainClosedInRow_ = false;  // a 0x84 since the last header or cookie
  bool wroteHeader_ = false;        // in the current record
  // Expiries of the cookies written since the last header.
  bool groupHasZeroExpiry_ = false;
  bool groupHasNonZeroExpiry_ = false;
};

}  // namespace

Result<Done> WriteCookieFile(const std::filesystem::path& path, ByteSpan image, uint32_t limit) {
  if (image.size() < 12 || limit > image.size() || limit < 12) return CookieReadError("Memory", 0);
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(path);
  if (!file) return WriteFailed();
  Result<Done> written = CookieFileMerger(image, limit, *file).Run();
  if (written && !file->Commit()) return WriteFailed();
  return written;
}

}  // namespace kemx
