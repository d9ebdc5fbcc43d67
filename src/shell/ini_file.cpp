/*
 * Reads, changes and writes settings text as a list of lines, each holding its original text
 * beside the parsed section, key and value. Lookups use the parsed fields and compare names
 * without regard to ASCII case, while writing uses the original text, so comments and unknown
 * lines survive a change. Set changes only the lines in memory; Save has to follow for the change
 * to reach the disk.
 */
#include "shell/ini_file.h"


#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "shell/ascii_case.h"
#include "shell/atomic_file_writer.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Cuts to at most `limit` bytes without splitting a UTF-8 sequence.
std::string CutToBuffer(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text[end] is the first byte left out. While it is a continuation byte, its character began
  // earlier and must go as a whole: "abc" plus a two-byte character, cut to 4, steps back to 3 and
  // gives "abc".
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

IniFile::Line IniFile::ParseLine(std::string_view text) {
  Line line;
  line.text = std::string(text);
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == ';') return line;
  if (trimmed.front() == '[') {
    const size_t close = trimmed.find(']');
    line.type = Line::Type::Section;
    // Without a ']' the name runs to the end of the line; otherwise close - 1 is its length, as
    // the '[' takes position 0.
    line.section = std::string(Trim(trimmed.substr(1, close == std::string_view::npos ? close : close - 1)));
    return line;
  }
  // Only the first '=' separates, so "a=b=c" has the key "a" and the value "b=c". A line without
  // one keeps its text but is no key.
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.type = Line::Type::Key;
  line.key = std::string(Trim(trimmed.substr(0, equals)));
  std::string_view value = Trim(trimmed.substr(equals + 1));
  // One enclosing pair of quotes is dropped after trimming, so blanks inside the quotes stay. The
  // size check keeps a lone quote from serving as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  line.value = std::string(value);
  return line;
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  ini.endsWithLineEnd_ = text.empty() || text.back() == '\n';
  bool sawCarriageReturn = false, sawLineFeed = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (!last) {
      sawLineFeed = true;
      if (!piece.empty() && piece.back() == '\r') {
        piece.remove_suffix(1);
        sawCarriageReturn = true;
      }
    }
    ini.lines_.push_back(ParseLine(piece));
    // A final line end starts no further line: "a\n" gives one line, and endsWithLineEnd_
    // remembers the ending.
    start = end + 1;
  }
  // One carriage return before a line feed is enough to keep the default line end, and so is a
  // text without line feeds.
  if (sawLineFeed && !sawCarriageReturn) ini.lineEnd_ = "\n";
  return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
  const WholeFileResult read = ReadWholeFile(path, "");
  if (!read.file) return IniFile{};
  const std::vector<uint8_t>& bytes = read.file->bytes;
  // Leaves out the zero byte that ReadWholeFile appends.
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1));
}

std::optional<size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
  bool inSection = false;
  bool seenSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.type == Line::Type::Section) {
      // The first section of a name is the one that counts.
      if (inSection) return std::nullopt;
      inSection = !seenSection && EqualsIgnoringAsciiCase(line.section, section);
      seenSection = seenSection || inSection;
    } else if (inSection && line.type == Line::Type::Key && EqualsIgnoringAsciiCase(line.key, key)) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const std::optional<size_t> index = FindKey(section, key);
  if (!index) return std::nullopt;
  return lines_[*index].value;
}

int IniFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string> value = Get(section, key);
  if (!value) return defaultValue;
  std::string_view text = Trim(*value);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // At least one digit must follow the optional sign, or the default is returned; text after the
  // digits is ignored, so "12abc" gives 12.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return defaultValue;
  // One more than the largest int, so that a negative number can still reach the smallest int.
  // Holding the sum at this limit also stops long digit strings from overflowing: "-9999999999"
  // stops at 2147483648 and becomes -2147483648, while the positive form is clamped to 2147483647.
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  long long number = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    number = std::min(number * 10 + (c - '0'), kLimit);
  }
  if (negative) number = -number;
  return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                               size_t bufferSize) const {
  const std::optional<std::string> value = Get(section, key);
  // The size counts a terminating zero as a C buffer would: 16 allows 15 bytes, and both 0 and 1
  // give an empty text.
  const size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
  return CutToBuffer(value ? std::string_view(*value) : defaultValue, limit);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // A line end would start another line: a crafted file name could set other keys.
  if (value.find_first_of("\r\n") != std::string_view::npos) return;
  Line line = ParseLine(std::string(key) + "=" + std::string(value));
  line.value = std::string(value);  // stored as given, quotes and all
  if (const std::optional<size_t> index = FindKey(section, key)) {
    // The whole line is replaced, so blanks around the old '=' are lost, but its place in the file
    // stays.
    lines_[*index] = std::move(line);
    return;
  }
  // Append to the first section of that name, after its last key.
  std::optional<size_t> insertAt;
  bool inSection = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].type == Line::Type::Section) {
      if (inSection) break;
      if (!insertAt && EqualsIgnoringAsciiCase(lines_[i].section, section)) {
        inSection = true;
        insertAt = i + 1;
      }
    } else if (inSection && lines_[i].type == Line::Type::Key) {
      // Moves behind each key found, so that comments and blank lines trailing the section stay
      // below the new key. A section without keys takes it right after its header.
      insertAt = i + 1;
    }
  }
  endsWithLineEnd_ = true;  // a line written by us always ends
  if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
    return;
  }
  // Sets the new section off with a blank line, unless the file is empty or already ends in one.
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(ParseLine(""));
  lines_.push_back(ParseLine("[" + std::string(section) + "]"));
  lines_.push_back(std::move(line));
}

void IniFile::SetInt(std::string_view section, std::string_view key, long value) {
  Set(section, key, std::to_string(value));
}

std::string IniFile::Serialize() const {
  std::string text;
  for (size_t i = 0; i < lines_.size(); ++i) {
    text += lines_[i].text;
    if (i + 1 < lines_.size() || endsWithLineEnd_) text += lineEnd_;
  }
  return text;
}

bool IniFile::Save(const std::filesystem::path& path) const {
  const std::string text = Serialize();
  std::optional<AtomicFileWriter> writer = AtomicFileWriter::Create(path);
  // The first failing step ends the chain, so Commit is not reached after a failed write.
  return writer && writer->Write(text) && writer->Commit();
}

}  // namespace kemx
