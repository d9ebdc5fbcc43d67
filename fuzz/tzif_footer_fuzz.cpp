// Two views of the input: the bytes as a whole zone file, and the bytes as
// the footer text of an otherwise valid version 2 file, where the footer read
// back must be exactly the text up to its first newline.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tztool/posix_time_zone.h"
#include "tztool/tzif_footer.h"

namespace {

// Header with one local time type of four abbreviation bytes, and its data block.
void AppendHeaderAndBlock(std::vector<uint8_t>& file) {
  const std::string_view magic = "TZif2";
  file.insert(file.end(), magic.begin(), magic.end());
  file.insert(file.end(), 15 + 16, 0);  // reserved bytes, then the counts isUtc, isStd, leap, time
  for (const uint8_t count : {1, 4}) file.insert(file.end(), {0, 0, 0, count});
  file.insert(file.end(), {0, 0, 0x7E, 0x90, 0, 0, 'J', 'S', 'T', 0});
}

std::vector<uint8_t> ZoneFileWithFooter(std::string_view footer) {
  std::vector<uint8_t> file;
  AppendHeaderAndBlock(file);
  AppendHeaderAndBlock(file);
  file.push_back('\n');
  file.insert(file.end(), footer.begin(), footer.end());
  file.push_back('\n');
  return file;
}

void CheckFooter(const std::optional<std::string>& footer, size_t inputSize) {
  if (!footer) return;
  if (footer->empty() || footer->size() >= inputSize) std::abort();
  if (footer->find_first_of(std::string_view("\n\0", 2)) != std::string::npos) std::abort();
  kemx::ParsePosixTimeZone(*footer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckFooter(kemx::ReadTzifFooter(kemx::ByteSpan(data, size)), size);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<uint8_t> file = ZoneFileWithFooter(text);
  const std::optional<std::string> footer = kemx::ReadTzifFooter(file);
  CheckFooter(footer, file.size());
  const std::string_view line = text.substr(0, text.find('\n'));
  const bool readable = !line.empty() && line.find('\0') == std::string_view::npos;
  if (footer.has_value() != readable || (readable && *footer != line)) std::abort();
  return 0;
}
