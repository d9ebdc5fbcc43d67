#include "formats/cookies/cookie_netscape_import.h"

#include <algorithm>
#include <array>
#include <span>

#include "formats/cookies/cookie_image_order.h"
#include "formats/cookies/cookie_image_writer.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr size_t kSearchedBytes = 5000;
inline constexpr size_t kCommentLineLimit = 250;
inline constexpr size_t kMinimumData = 20;
inline constexpr size_t kMaxTextLength = 4096;
inline constexpr size_t kMaxNameLength = 0xFFFF - 6;  // a header's 16-bit length holds 3 + 3 + name
inline constexpr uint32_t kLatestExpiry = 2147433247;   // 50400 seconds below the largest signed value

inline constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";
inline constexpr size_t kCookieLineFields = 7;
inline constexpr uint32_t kLargestExpiryDigits = 0xFFFFFFFF;  // anything larger clamps all the same

struct Line {
  size_t offset;  // in the file
  std::string_view text;
};

// The lines from the first data byte on, ended by a line feed or a carriage
// return (CR LF gives an empty line, which is skipped anyway).
class LineReader {
 public:
  LineReader(ByteSpan file, size_t dataStart)
      : text_(reinterpret_cast<const char*>(file.data()), file.size()),
        position_(dataStart),
        nextReturn_(std::min(text_.find('\r', dataStart), text_.size())) {}

  std::optional<Line> Next() {
    if (position_ >= text_.size()) return std::nullopt;
    const size_t start = position_;
    // A search for one byte is far faster than one for either; the next
    // carriage return is searched for again only once it is passed, so a
    // file without any costs one search for it.
    if (nextReturn_ < start) nextReturn_ = std::min(text_.find('\r', start), text_.size());
    const size_t end = std::min({text_.find('\n', start), nextReturn_, text_.size()});
    position_ = end + 1;
    return Line{start, text_.substr(start, end - start)};
  }

 private:
  std::string_view text_;
  size_t position_;
  size_t nextReturn_;  // the first carriage return not passed; the size for none
};

bool StartsWithHttpOnlyPrefix(ByteSpan bytes) {
  return bytes.size() >= kHttpOnlyPrefix.size() && std::equal(kHttpOnlyPrefix.begin(), kHttpOnlyPrefix.end(), bytes.begin());
}

bool IsEmptyLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The parts of a text between separators, up to kCapacity of them. Kept as
// plain pointer and length pairs: a line's arrays are not cleared first.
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


// Inlined, so that the copy of the writer a line is written through keeps
// its fields in registers.
[[gnu::always_inline]] inline void WriteHeader(CookieImageWriter& out, uint8_t recordTag, uint8_t nameTag, std::string_view name) {
  const auto length = static_cast<uint16_t>(name.size());
  out.Byte(recordTag);
  out.U16Be(static_cast<uint16_t>(length + 3));
  out.Byte(nameTag);
  out.U16Be(length);
  out.Append(name);
}

[[gnu::always_inline]] inline void WriteTextField(CookieImageWriter& out, uint8_t tag, std::string_view text) {
  out.Byte(tag);
  out.U16Be(static_cast<uint16_t>(text.size()));
  out.Append(text);
}

[[gnu::always_inline]] inline void WriteTimeField(CookieImageWriter& out, uint8_t tag, uint32_t time) {
  out.Byte(tag);
  out.U16Be(4);
  out.U32Be(time);
}

class NetscapeImporter {
 public:
  NetscapeImporter(ByteSpan file, size_t dataStart, std::string_view title, const NormalizedTimeZone& zone)
      : file_(file), lines_(file, dataStart), title_(title), zone_(zone), out_(result_.image) {}

  CookieConversion Run() {
    // Headers repeated for every cookie make the image larger than the text;
    // reserving generously keeps it from being copied while it grows.
    result_.image.reserve(2 * file_.size() + 64);
    out_.Append(ByteSpan(kCookieFileHeader));
    locationStarts_.push_back(0);
    while (const std::optional<Line> line = lines_.Next()) {
      if (IsEmptyLine(line->text)) continue;
      const bool httpOnly = line->text.starts_with(kHttpOnlyPrefix);
      if (!httpOnly && line->text.front() == '#') continue;  // a comment
      const size_t lineStart = out_.Size();
      if (!ImportLine(httpOnly ? line->text.substr(kHttpOnlyPrefix.size()) : line->text, httpOnly)) {
        if (result_.failure) break;
        if (!firstBadLine_) firstBadLine_ = line->offset;
        continue;
      }
      recordOffsets_.push_back(static_cast<uint32_t>(lineStart));
      locationStarts_.push_back(locationTexts_.size());
      ++result_.count;
    }
    out_.Finish();
    if (result_.failure) {
      result_.image.clear();
      result_.count = 0;
      return std::move(result_);
    }
    if (firstBadLine_) {
      // One message for all the lines skipped, naming the first.
      result_.messages.push_back(CookieReadErrorMessage(title_, *firstBadLine_));
      result_.stoppedAtReadError = true;
    }
    std::vector<std::string_view> locations;
    locations.reserve(recordOffsets_.size());
    for (size_t i = 0; i < recordOffsets_.size(); ++i)
      locations.push_back(std::string_view(locationTexts_).substr(locationStarts_[i], locationStarts_[i + 1] - locationStarts_[i]));
    OrderCookieRecordsByLocation(result_.image, recordOffsets_, locations);
    return std::move(result_);
  }

 private:
  // False, with nothing written, when the line cannot be converted (or, with
  // `failure` set, when the image cannot grow).
  bool ImportLine(std::string_view text, bool httpOnly) {
    Parts<kCookieLineFields> fields;
    if (!fields.Split(text, '\t') || fields.Size() != kCookieLineFields) return false;
    const std::string_view domain = fields[0], subdomain = fields[1], path = fields[2], secure = fields[3],
                           expiry = fields[4], name = fields[5], value = fields[6];

    if (domain.empty()) return false;
    // More levels than a record holds do not fit either way.
    Parts<kMaxCookieLevels> labels;
    if (IsAddress(domain)) {
      labels.Add(domain);
    } else if (!labels.Split(domain.starts_with('.') ? domain.substr(1) : domain, '.')) {
      return false;
    }
    if (labels.Size() >= kMaxCookieLevels || !labels.NamesFit()) return false;
    if (subdomain != "TRUE" && subdomain != "FALSE") return false;
    Parts<kMaxCookieLevels> components;
    if (path.size() >= 2 && !components.Split(path.substr(1), '/')) return false;
    if (labels.Size() + components.Size() >= kMaxCookieLevels || !components.NamesFit()) return false;
    if (name.empty() || name.size() > kMaxTextLength) return false;
    if (value.size() > kMaxTextLength) return false;

    const bool isSecure = secure == "TRUE";
    const bool serverOnly = subdomain == "FALSE";
    // A session cookie gets no expiry field: a zero one would take a
    // neighbour's expiry when the saved file is loaded again.
    const uint32_t expiryTime = ImportedExpiry(expiry, zone_, localTime_);
    const size_t expiryField = expiryTime != 0 ? 7 : 0;
    const size_t cookieData =
        3 + name.size() + 3 + value.size() + expiryField + 7 + isSecure + serverOnly + httpOnly;
    size_t needed = 3 + cookieData + 3 + labels.Size() * 2 + components.Size();
    for (size_t i = 0; i < labels.Size(); ++i) needed += 7 + labels[i].size();
    for (size_t i = 0; i < components.Size(); ++i) needed += 6 + components[i].size();
    if (!out_.Fits(needed)) {
      result_.failure = kemx::Error{ErrorCode::OutOfMemory, {std::string(title_)}};  // an image that cannot grow fails the load
      return false;
    }

    // Written through a copy, whose fields stay in registers (see the writer).
    CookieImageWriter out = out_;
    // Domain labels nest from the last to the first; a 0x85 follows every
    // header but the innermost. Path components nest from the first down.
    // The location text reads a blank before each name and one for each 0x85.
    for (size_t i = labels.Size(); i-- > 0;) {
      WriteHeader(out, kCookieDomainTag, kCookieDomainNameTag, labels[i]);
      locationTexts_ += ' ';
      locationTexts_ += labels[i];
      if (i > 0) {
        out.Byte(kCookieEndPath);
        locationTexts_ += ' ';
      }
    }
    for (size_t i = 0; i < components.Size(); ++i) {
      const std::string_view component = components[i];
      WriteHeader(out, kCookiePathTag, kCookiePathNameTag, component);
      locationTexts_ += ' ';
      locationTexts_ += component;
    }

    out.Byte(kCookieRecordTag);
    out.U16Be(static_cast<uint16_t>(cookieData));
    WriteTextField(out, kCookieNameTag, name);
    WriteTextField(out, kCookieValueTag, value);
    if (expiryTime != 0) WriteTimeField(out, kCookieExpiryTag, expiryTime);
    WriteTimeField(out, kCookieLastUseTag, 0);
    if (isSecure) out.Byte(kCookieSecureFlag);
    if (serverOnly) out.Byte(kCookieServerOnlyFlag);
    if (httpOnly) out.Byte(kCookieHttpOnlyFlag);

    out.Byte(kCookieEndPath);
    for (size_t i = 0; i < components.Size(); ++i) out.Byte(kCookieEndPath);
    for (size_t i = 0; i < labels.Size(); ++i) out.Byte(kCookieEndDomain);
    out_ = out;
    return true;
  }

  ByteSpan file_;
  LineReader lines_;
  std::string_view title_;
  const NormalizedTimeZone& zone_;
  LibraryLocalTime localTime_;
  CookieConversion result_;
  CookieImageWriter out_;
  std::vector<uint32_t> recordOffsets_;
  // The location texts of the records, one after the other, and where each
  // starts (and the last ends): the order they are sorted in.
  std::string locationTexts_;
  std::vector<size_t> locationStarts_;
  std::optional<size_t> firstBadLine_;
};

}  // namespace

std::optional<size_t> FindNetscapeDataStart(ByteSpan file) {
  const size_t searched = std::min(file.size(), kSearchedBytes);
  size_t position = 0;
  while (position < searched) {
    const uint8_t byte = file[position];
    if (byte == '#' && !StartsWithHttpOnlyPrefix(file.subspan(position, searched - position))) {
      const auto window = file.subspan(position, std::min(kCommentLineLimit, searched - position));
      auto end = std::find(window.begin(), window.end(), '\n');
      if (end == window.end()) end = std::find(window.begin(), window.end(), '\r');
      if (end == window.end()) return std::nullopt;
      position += static_cast<size_t>(end - window.begin());
      continue;
    }
    if (byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t') {
      ++position;
      continue;
    }
    if (searched - position < kMinimumData) return std::nullopt;
    return position;
  }
  return std::nullopt;
}

uint32_t ImportedExpiry(std::string_view digits, const NormalizedTimeZone& zone, LibraryLocalTime& localTime) {
  // Its leading digits: a fraction, as some programs write, is dropped.
  uint32_t value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') break;
    const uint64_t next = uint64_t{value} * 10 + static_cast<uint32_t>(digit - '0');
    value = static_cast<uint32_t>(std::min<uint64_t>(next, kLargestExpiryDigits));
  }
  if (value == 0) return 0;  // a session cookie keeps having no expiry
  const int64_t shifted = zone.timeZoneMode != 0 ? int64_t{value} + std::max(zone.outerBias, zone.innerBias)
                                                 : localTime.Of(value);
  return static_cast<uint32_t>(std::clamp<int64_t>(shifted, 0, kLatestExpiry));
}

CookieConversion ImportNetscapeCookies(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                       const NormalizedTimeZone& zone) {
  return NetscapeImporter(file, dataStart, fileTitle, zone).Run();
}

}  // namespace kemx
