#pragma once
// The cached files ("opr?????.*") of a cache folder, sorted for bisection.
//
// The platform has no short (8.3) names, so an entry's name is the file's
// real name, and where the browser's rule compares 12-character 8.3 names
// without regard to case, whole names are compared without regard to
// (ASCII) case here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kemx {

// The index file's name, compared without regard to case.
inline constexpr std::string_view kCacheIndexName = "dcache4.url";

// Whether a file name matches "opr?????.*" without regard to case: "opr",
// five characters other than ".", then the end or a "." and anything.
bool MatchesCachedFilePattern(std::string_view name);

// Old caches keep every file in the index's folder; later ones in subfolders.
enum class Subfolders { Skipped, Entered };

class CacheFileList {
 public:
  struct Entry {
    std::string name;
    uint32_t size = 0;  // lower 28 bits of the file's size; 0 where subfolders are entered
    bool used = false;  // taken by an index record
  };

  CacheFileList() = default;
  explicit CacheFileList(std::vector<Entry> entries);

  // The matching regular files of `folder` and, when entered, of its
  // subfolders that hold no index of their own, each named by its path below
  // `folder` with "/" between the components (symbolic links are neither
  // cached files nor folders to enter); empty when there are none or the
  // folder cannot be read. Only a folder read without its subfolders has
  // the sizes of its files.
  static CacheFileList ReadFolder(const std::filesystem::path& folder, Subfolders subfolders = Subfolders::Skipped);

  bool Empty() const { return entries_.empty(); }
  size_t Size() const { return entries_.size(); }

  // In ascending order of names compared without regard to case. The
  // entries may change, their names not.
  std::vector<Entry>& Entries() { return entries_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The entry whose name equals `name` without regard to case, preferring
  // one with the same case; nullptr when there is none. Logarithmic.
  Entry* Find(std::string_view name);

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> folded_;  // each entry's name in upper case, for bisection
};

// The file of `folder` that a record's file name stands for, found as the
// loader found it: the name itself when it is a cached file there, else the
// one that Find() picks among the folder's cached files; the name itself
// when neither exists (opening it then fails as for a file deleted since).
// Nothing when a folder on the name's way is a link.
std::optional<std::filesystem::path> FindCachedFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace kemx
