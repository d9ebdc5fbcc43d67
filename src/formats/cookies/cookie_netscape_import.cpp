#include "formats/cookies/cookie_netscape_import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

#include "formats/cookies/cookie_image_writer.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/cookies/cookie_text_locations.h"
#include "formats/cookies/cookie_text_separators.h"
#include "formats/cookies/text_sort_order.h"
#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr size_t kSearchedBytes = 5000;
inline constexpr size_t kCommentLineLimit = 250;
inline constexpr size_t kMinimumData = 20;
inline constexpr size_t kMaxTextLength = 4096;
inline constexpr uint32_t kLatestExpiry = 2147433247;   // 50400 seconds below the largest signed value

inline constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";
inline constexpr size_t kCookieLineTabs = 6;  // seven fields
inline constexpr uint32_t kLargestExpiryDigits = 0xFFFFFFFF;  // anything larger clamps all the same
inline constexpr size_t kWriteAhead = 8;  // records
inline constexpr size_t kLookAhead = 16;  // lines split
inline constexpr size_t kUsualLineBytes = 64;

bool StartsWithHttpOnlyPrefix(ByteSpan bytes) {
  return bytes.size() >= kHttpOnlyPrefix.size() && std::equal(kHttpOnlyPrefix.begin(), kHttpOnlyPrefix.end(), bytes.begin());
}

bool IsEmptyLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// A line converted: what its record needs besides its location's rendering.
struct ConvertedLine {
  const char* name;  // the value follows the name's tab
  uint32_t location;
  uint32_t expiry;  // 0: none
  uint16_t nameLength;
  uint16_t valueLength;
  bool secure;
  bool httpOnly;
};

// The 7 bytes of a 4-byte time field.
[[gnu::always_inline]] inline uint8_t* PutTimeField(uint8_t* at, uint8_t tag, uint32_t time) {
  at[0] = tag;
  StoreUnsignedBe(at + 1, 4, 2);
  StoreUnsignedBe(at + 3, time, 4);
  return at + 7;
}

[[gnu::always_inline]] inline uint8_t* PutTextField(uint8_t* at, uint8_t tag, const char* text, size_t length) {
  at[0] = tag;
  StoreUnsignedBe(at + 1, length, 2);
  CopyImageBytes(at + 3, reinterpret_cast<const uint8_t*>(text), length);
  return at + 3 + length;
}

// Two passes: the lines are parsed, checked and sized in line order (the
// local times and the image limit depend on that order), then every record
// is written once, straight to its place in location order, into an image
// allocated once.
class NetscapeImporter {
 public:
  NetscapeImporter(ByteSpan file, size_t dataStart, std::string_view title, const NormalizedTimeZone& zone)
      : text_(reinterpret_cast<const char*>(file.data()), file.size()), dataStart_(dataStart), title_(title), zone_(zone) {}

  CookieConversion Run() {
    CookieConversion result;
    if (!ConvertLines()) {
      // An image that cannot hold every line fails the load.
      result.failure = kemx::Error{ErrorCode::OutOfMemory, {std::string(title_)}};
      return result;
    }
    if (firstBadLine_) {
      // One message for all the lines skipped, naming the first.
      result.messages.push_back(CookieReadErrorMessage(title_, *firstBadLine_));
      result.stoppedAtReadError = true;
    }
    result.count = static_cast<uint32_t>(lines_.size());
    WriteImage(result.image);
    return result;
  }

 private:
  // A line of seven fields, its location's table slot asked for ahead.
  struct SplitLine {
    size_t start;  // of the line, in the text
    size_t fieldsStart;
    std::array<size_t, kCookieLineTabs> tabs;
    size_t end;
    bool httpOnly;
    uint32_t hash;  // of its location fields

    std::string_view Field(std::string_view text, size_t field) const {
      const size_t from = field == 0 ? fieldsStart : tabs[field - 1] + 1;
      return text.substr(from, (field == kCookieLineTabs ? end : tabs[field]) - from);
    }
    std::string_view Key(std::string_view text) const { return text.substr(fieldsStart, tabs[2] - fieldsStart); }
  };

  // False when a line does not fit under the image limit. Lines are split
  // some lines ahead of their conversion, and their locations fetched from
  // memory meanwhile: a file's lines seldom repeat their neighbours'
  // locations, so each lookup would otherwise wait for memory.
  bool ConvertLines() {
    // Room for lines of the usual length, so that the list is seldom copied as it grows.
    lines_.reserve((text_.size() - dataStart_) / kUsualLineBytes);
    CookieTextSeparators separators(text_, dataStart_);
    std::array<SplitLine, kLookAhead> ahead;
    size_t split = 0, converted = 0;  // lines split and converted so far
    for (size_t position = dataStart_; position < text_.size();) {
      // A line ends at a line feed or a carriage return (CR LF gives an
      // empty line, which is skipped anyway); its first six tabs are kept.
      SplitLine& line = ahead[split % kLookAhead];
      line.start = position;
      size_t tabCount = 0;
      size_t end = separators.Next();
      for (; end < text_.size() && text_[end] == '\t'; end = separators.Next()) {
        if (tabCount < kCookieLineTabs) line.tabs[tabCount] = end;
        ++tabCount;
      }
      position = end + 1;
      line.end = end;
      const std::string_view text = text_.substr(line.start, end - line.start);
      if (text.empty() || ((text.front() == ' ' || text.front() == '\t') && IsEmptyLine(text))) continue;
      line.httpOnly = text.starts_with(kHttpOnlyPrefix);
      if (!line.httpOnly && text.front() == '#') continue;  // a comment
      if (tabCount != kCookieLineTabs) {
        NoteBadLine(line.start);
        continue;
      }
      line.fieldsStart = line.start + (line.httpOnly ? kHttpOnlyPrefix.size() : 0);
      line.hash = CookieTextLocations::HashOf(line.Key(text_));
      locations_.PrefetchSlot(line.hash);
      if (++split - converted > kLookAhead / 2) locations_.PrefetchLocation(ahead[(split - 1 - kLookAhead / 2) % kLookAhead].hash);
      if (split - converted == kLookAhead && !ConvertLine(ahead[converted++ % kLookAhead])) return false;
    }
    while (converted < split)
      if (!ConvertLine(ahead[converted++ % kLookAhead])) return false;
    return true;
  }

  // The first bad line is the one named; lines are found bad out of order.
  void NoteBadLine(size_t start) { firstBadLine_ = std::min(firstBadLine_.value_or(start), start); }

  // False when the line's record does not fit; a line that cannot be
  // converted is noted.
  bool ConvertLine(const SplitLine& line) {
    const uint32_t number = locations_.Find(line.Field(text_, 0), line.Field(text_, 1), line.Field(text_, 2), line.hash);
    if (number == locationBytes_.size()) locationBytes_.push_back(0);
    const CookieTextLocation& location = locations_[number];
    const std::string_view secure = line.Field(text_, 3), expiry = line.Field(text_, 4), name = line.Field(text_, 5),
                           value = line.Field(text_, 6);
    if (!location.valid || name.empty() || name.size() > kMaxTextLength || value.size() > kMaxTextLength) {
      NoteBadLine(line.start);
      return true;
    }

    const bool isSecure = secure == "TRUE";
    // A session cookie gets no expiry field: a zero one would take a
    // neighbour's expiry when the saved file is loaded again.
    const uint32_t expiryTime = ImportedExpiry(expiry, zone_, localTime_);
    const size_t recordBytes = RecordBytes(location, name.size(), value.size(), expiryTime, isSecure, line.httpOnly);
    // The room asked for is a little more than the record takes, as it always was.
    if (recordBytes + location.fitSlack > kMaxImageSize - imageSize_) return false;
    imageSize_ += recordBytes;
    locationBytes_[number] += static_cast<uint32_t>(recordBytes);
    lines_.push_back({name.data(), number, expiryTime, static_cast<uint16_t>(name.size()),
                      static_cast<uint16_t>(value.size()), isSecure, line.httpOnly});
    return true;
  }

  static size_t CookieDataBytes(size_t nameLength, size_t valueLength, uint32_t expiry, bool secure, bool serverOnly,
                                bool httpOnly) {
    return 3 + nameLength + 3 + valueLength + (expiry != 0 ? 7 : 0) + 7 + secure + serverOnly + httpOnly;
  }
  static size_t RecordBytes(const CookieTextLocation& location, size_t nameLength, size_t valueLength, uint32_t expiry,
                            bool secure, bool httpOnly) {
    return location.headerBytes + 3 + CookieDataBytes(nameLength, valueLength, expiry, secure, location.serverOnly, httpOnly) +
           location.closingBytes;
  }

  // The records in ascending order of their location texts, stably: the
  // distinct locations are sorted, equal texts (".a.com" and "a.com") made
  // one rank, each rank's bytes summed into where it starts, and each record
  // written at its rank's next place in line order. The text is then read
  // in order; the writes all over the image do not wait for memory as reads
  // would.
  void WriteImage(std::vector<uint8_t>& image) const {
    const std::vector<Placing> placing = PlacingOfLocations();
    std::vector<size_t> place = RankStarts(placing);
    // At least its size and the loader's closing zero byte; as much as the
    // import always reserved (twice the text), as glibc then keeps the memory
    // of one import for the next where an exact size made it hand its heap
    // back after every import, and fresh pages cost more than the import.
    image.reserve(std::max(imageSize_ + 1, 2 * text_.size() + 64));
    image.resize(imageSize_);
    std::memcpy(image.data(), kCookieFileHeader.data(), kCookieFileHeader.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (i + kWriteAhead < lines_.size()) {
        const Placing& ahead = placing[lines_[i + kWriteAhead].location];
        __builtin_prefetch(ahead.rendering);
        __builtin_prefetch(image.data() + place[ahead.rank], 1);
      }
      const ConvertedLine& line = lines_[i];
      const Placing& location = placing[line.location];
      size_t& at = place[location.rank];
      at += WriteRecord(image.data() + at, line, location);
    }
  }

  // What writing a location's records needs, by location number.
  struct Placing {
    const uint8_t* rendering;
    uint32_t headerBytes;
    uint32_t rank;
    uint32_t bytes;  // of all its records
    uint8_t closingBytes;
    bool serverOnly;
  };

  std::vector<Placing> PlacingOfLocations() const {
    std::vector<std::string_view> texts(locations_.Size());
    for (uint32_t number = 0; number < texts.size(); ++number) texts[number] = locations_.Text(number);
    const std::vector<uint32_t> byText = TextSortOrder(texts);
    std::vector<Placing> placing(texts.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < byText.size(); ++i) {
      const uint32_t number = byText[i];
      if (i > 0 && texts[number] != texts[byText[i - 1]]) ++rank;
      const CookieTextLocation& location = locations_[number];
      placing[number] = {locations_.Rendering(number), location.headerBytes, rank, locationBytes_[number],
                         location.closingBytes, location.serverOnly};
    }
    return placing;
  }

  // Where each rank starts in the image.
  static std::vector<size_t> RankStarts(const std::vector<Placing>& placing) {
    std::vector<size_t> bytes;
    for (const Placing& location : placing) {
      if (location.rank >= bytes.size()) bytes.resize(location.rank + 1, 0);
      bytes[location.rank] += location.bytes;
    }
    size_t start = kCookieFileHeader.size();
    for (size_t& rank : bytes) start += std::exchange(rank, start);
    return bytes;
  }

  // The record's size.
  static size_t WriteRecord(uint8_t* start, const ConvertedLine& line, const Placing& location) {
    uint8_t* out = start;
    CopyImageBytes(out, location.rendering, location.headerBytes);
    out += location.headerBytes;
    out[0] = kCookieRecordTag;
    StoreUnsignedBe(out + 1, CookieDataBytes(line.nameLength, line.valueLength, line.expiry, line.secure,
                                             location.serverOnly, line.httpOnly), 2);
    out = PutTextField(out + 3, kCookieNameTag, line.name, line.nameLength);
    out = PutTextField(out, kCookieValueTag, line.name + line.nameLength + 1, line.valueLength);
    if (line.expiry != 0) out = PutTimeField(out, kCookieExpiryTag, line.expiry);
    out = PutTimeField(out, kCookieLastUseTag, 0);
    if (line.secure) *out++ = kCookieSecureFlag;
    if (location.serverOnly) *out++ = kCookieServerOnlyFlag;
    if (line.httpOnly) *out++ = kCookieHttpOnlyFlag;
    CopyImageBytes(out, location.rendering + location.headerBytes, location.closingBytes);
    return static_cast<size_t>(out - start) + location.closingBytes;
  }

  std::string_view text_;
  size_t dataStart_;
  std::string_view title_;
  const NormalizedTimeZone& zone_;
  LibraryLocalTime localTime_;
  CookieTextLocations locations_;
  std::vector<uint32_t> locationBytes_;  // the bytes of each location's records
  std::vector<ConvertedLine> lines_;
  size_t imageSize_ = kCookieFileHeader.size();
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
