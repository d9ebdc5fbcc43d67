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

// Upper case, so that byte order of folded names is CompareFolded's order.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(FoldCase(c));
  return folded;
}

}  // namespace

bool MatchesCachedFilePattern(std::string_view name) {
  if (name.size() < 8 || CompareFolded(name.substr(0, 3), "OPR") != 0) return false;
  if (name.substr(3, 5).find('.') != std::string_view::npos) return false;
  return name.size() == 8 || name[8] == '.';
}

CacheFileList::CacheFileList(std::vector<Entry> entries) {
  std::vector<std::pair<std::string, Entry>> keyed;
  keyed.reserve(entries.size());
  for (Entry& entry : entries) {
    entry.size &= kSizeMask;
    std::string folded = Folded(entry.name);
    keyed.emplace_back(std::move(folded), std::move(entry));
  }
  // Folded once each: a later cache's names share long prefixes ("g_0000/opr000").
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
  });
  entries_.reserve(keyed.size());
  folded_.reserve(keyed.size());
  for (auto& [folded, entry] : keyed) {
    folded_.push_back(std::move(folded));
    entries_.push_back(std::move(entry));
  }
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
  const std::string key = Folded(name);
  const auto first = std::lower_bound(folded_.begin(), folded_.end(), key);
  auto last = first;
  while (last != folded_.end() && *last == key) {
    Entry& entry = entries_[static_cast<size_t>(last - folded_.begin())];
    if (entry.name == name) return &entry;
    ++last;
  }
  return first != last ? &entries_[static_cast<size_t>(first - folded_.begin())] : nullptr;
}

namespace {

// A path is taken only through real subfolders: a g_ folder that was replaced
// by a link after the load must not lead out of the cache folder.
bool HasNoLinkOnTheWay(const std::filesystem::path& folder, const std::filesystem::path& relative) {
  std::filesystem::path walked = folder;
  std::error_code error;
  for (const std::filesystem::path& part : relative.parent_path()) {
    walked /= part;
    if (std::filesystem::symlink_status(walked, error).type() == std::filesystem::file_type::symlink) return false;
  }
  return true;
}

bool IsRegularFileBelow(const std::filesystem::path& folder, const std::filesystem::path& relative) {
  std::error_code error;
  return HasNoLinkOnTheWay(folder, relative) &&
         std::filesystem::symlink_status(folder / relative, error).type() == std::filesystem::file_type::regular;
}

}  // namespace

std::optional<std::filesystem::path> FindCachedFile(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path exact = folder / PathFromText(name);
  if (IsRegularFileBelow(folder, PathFromText(name))) return exact;
  // A name with a separator can only have come from a later index.
  const bool inSubfolder = name.find_first_of("/\\") != std::string_view::npos;
  CacheFileList files = CacheFileList::ReadFolder(folder, inSubfolder ? Subfolders::Entered : Subfolders::Skipped);
  const CacheFileList::Entry* found = files.Find(name);
  if (found) return folder / PathFromText(found->name);
  if (!HasNoLinkOnTheWay(folder, PathFromText(name))) return std::nullopt;
  return exact;
}

}  // namespace kemx
