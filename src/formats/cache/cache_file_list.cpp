#include "formats/cache/cache_file_list.h"

#include <algorithm>
#include <system_error>

#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

constexpr uint32_t kSizeMask = 0x0FFFFFFF;

unsigned char FoldCase(char c) { return static_cast<unsigned char>(AsciiUpper(c)); }

// Names as the 8.3 listing would have held them: upper case, then byte order.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned char x = FoldCase(a[i]);
    const unsigned char y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool NameLess(const CacheFileList::Entry& a, const CacheFileList::Entry& b) {
  const int folded = CompareFolded(a.name, b.name);
  return folded != 0 ? folded < 0 : a.name < b.name;
}

}  // namespace

bool MatchesCachedFilePattern(std::string_view name) {
  if (name.size() < 8 || CompareFolded(name.substr(0, 3), "OPR") != 0) return false;
  if (name.substr(3, 5).find('.') != std::string_view::npos) return false;
  return name.size() == 8 || name[8] == '.';
}

CacheFileList::CacheFileList(std::vector<Entry> entries) : entries_(std::move(entries)) {
  for (Entry& entry : entries_) entry.size &= kSizeMask;
  std::sort(entries_.begin(), entries_.end(), NameLess);
}

namespace {

// The cached files of `folder` and of its subfolders that are not other
// caches (a subfolder with an index of its own, such as revocation/), named
// by their path below the top folder. Symbolic links, to files or folders,
// are never followed.
void ReadFilesBelow(const std::filesystem::path& folder, const std::string& prefix, Subfolders subfolders,
                    std::vector<CacheFileList::Entry>& entries) {
  const size_t first = entries.size();
  std::vector<std::filesystem::path> subfolderPaths;
  bool holdsIndex = false;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code statusError;
    if (it->is_symlink(statusError)) continue;
    if (it->is_directory(statusError)) {
      if (subfolders == Subfolders::Entered) subfolderPaths.push_back(it->path());
      continue;
    }
    holdsIndex = holdsIndex || EqualsIgnoringAsciiCase(name, kCacheIndexName);
    if (!MatchesCachedFilePattern(name) || !it->is_regular_file(statusError)) continue;
    // A later cache records its sizes in the index: a stat per file would double the load.
    uintmax_t size = 0;
    if (subfolders == Subfolders::Skipped) {
      size = it->file_size(statusError);
      if (statusError) continue;
    }
    entries.push_back({prefix + name, static_cast<uint32_t>(size & kSizeMask), false});
  }
  if (holdsIndex && !prefix.empty()) {
    entries.resize(first);
    return;
  }
  for (const std::filesystem::path& subfolder : subfolderPaths)
    ReadFilesBelow(subfolder, prefix + subfolder.filename().string() + "/", subfolders, entries);
}

}  // namespace

CacheFileList CacheFileList::ReadFolder(const std::filesystem::path& folder, Subfolders subfolders) {
  std::vector<Entry> entries;
  ReadFilesBelow(folder, {}, subfolders, entries);
  return CacheFileList(std::move(entries));
}

CacheFileList::Entry* CacheFileList::Find(std::string_view name) {
  const auto first = std::lower_bound(entries_.begin(), entries_.end(), name,
                                      [](const Entry& entry, std::string_view key) { return CompareFolded(entry.name, key) < 0; });
  auto last = first;
  while (last != entries_.end() && CompareFolded(last->name, name) == 0) {
    if (last->name == name) return &*last;
    ++last;
  }
  return first != last ? &*first : nullptr;
}

std::filesystem::path FindCachedFile(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path exact = folder / PathFromText(name);
  std::error_code error;
  if (std::filesystem::symlink_status(exact, error).type() == std::filesystem::file_type::regular) return exact;
  // A name with a separator can only have come from a later index.
  const bool inSubfolder = name.find_first_of("/\\") != std::string_view::npos;
  CacheFileList files = CacheFileList::ReadFolder(folder, inSubfolder ? Subfolders::Entered : Subfolders::Skipped);
  const CacheFileList::Entry* found = files.Find(name);
  return found ? folder / PathFromText(found->name) : exact;
}

}  // namespace kemx
