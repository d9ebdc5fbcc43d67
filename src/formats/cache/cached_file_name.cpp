#include "formats/cache/cached_file_name.h"

namespace kemx {
namespace {

constexpr std::string_view kSeparators = "/\\";

// An empty first component is an absolute name.
bool IsSafeComponent(std::string_view component) {
  return !component.empty() && component != "." && component != "..";
}

}  // namespace

bool IsSafeCachedFileName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  // "C:\..." from a Windows profile is absolute too.
  const size_t firstSeparator = name.find_first_of(kSeparators);
  if (firstSeparator != std::string_view::npos && name.substr(0, firstSeparator).ends_with(':')) return false;
  size_t start = 0;
  while (true) {
    const size_t end = name.find_first_of(kSeparators, start);
    if (!IsSafeComponent(name.substr(start, end == std::string_view::npos ? end : end - start))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<std::string> NormalisedCachedFileName(std::string_view name) {
  if (!IsSafeCachedFileName(name)) return std::nullopt;
  std::string normalised(name);
  for (char& c : normalised)
    if (c == '\\') c = '/';
  return normalised;
}

}  // namespace kemx
