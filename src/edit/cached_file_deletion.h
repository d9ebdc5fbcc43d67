#pragma once
// What deleting the selected records of a cache window does to its folder:
// an own file goes with its record, a shared file only with the last record
// that uses it, and a body held in the index stays with the index, which is
// never written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "document/list_document.h"
#include "shell/messages.h"

namespace kemx {

inline constexpr const char* kSharedFilesKept = "%s 個の共有ファイルは、残る行が使っているので消しませんでした。";
inline constexpr const char* kInlineBodiesKept =
    "%s 行の本体はインデックスの中にあり、インデックスは書き換えないので残っています。";

class CachedFileDeletion {
 public:
  using FileRemover = std::function<void(const std::filesystem::path& file)>;

  // Reads, before anything moves, which shared files the unselected records use.
  CachedFileDeletion(const ListDocument& document, std::filesystem::path indexPath, FileRemover remove);

  // The work for one removed record, while the image still holds it.
  void Removed(ByteSpan image, uint32_t recordOffset);

  // What was kept, one message each for shared files and bodies in the index.
  Messages KeptMessages() const;

 private:
  std::filesystem::path indexPath_;
  FileRemover remove_;
  // Shared files by their upper-case names, as the loader matched names.
  std::set<std::string> sharedInUse_;    // by rows that stay
  std::set<std::string> sharedRemoved_;  // deleted already
  std::set<std::string> sharedKept_;     // a removed row's, kept for a row that stays
  uint32_t inlineBodies_ = 0;
};

}  // namespace kemx
