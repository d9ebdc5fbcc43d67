#pragma once
// Copying cached files out under names made from their URLs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/cache/cache_record.h"
#include "shell/messages.h"

namespace kemx {

// Bytes that may not stand in a proposed file name.
bool IsInvalidNameChar(uint8_t byte);

// The name proposed for a cached file: `type` is its ファイルタイプ cell (up to
// three characters), `site` its サイト cell, `ownName` its ファイル名 cell.
// Always a plain file name: never empty, ".", ".." or holding a separator or
// a zero byte.
std::string ProposeCopyName(std::string_view type, std::string_view site, std::string_view ownName);

// The cached file `name` in the folder of the index `indexPath`, found
// without regard to case as the loader found it; nothing for a name that
// would reach outside that folder.
std::optional<std::filesystem::path> CachedFilePath(const std::filesystem::path& indexPath, std::string_view name);

// The own name that the naming rules take for a record: its file's last path
// component (the file name cell of an old cache), or a stand-in for a body
// held in the index.
std::string CopyOwnName(const CacheRecordView& record);

// The file that holds a record's body (its own or a shared one), found as
// CachedFilePath() finds it; nothing for a body held in the index.
std::optional<std::filesystem::path> CachedBodyFile(const std::filesystem::path& indexPath, const CacheRecordView& record);

struct CopyResult {
  bool bothOpened = false;  // the folder setting follows the destination
  Messages messages;
};

// Copies `source` to `destination`, replacing it only after a complete copy.
// Choosing the source itself as the destination is refused before anything
// is written; a read error of the source ends the copy.
CopyResult CopyOneFile(const std::filesystem::path& destination, const std::filesystem::path& source);

// Copies the body of `record` of the cache window of `indexPath` to
// `destination`: a plain own file as CopyOneFile() does; a slot of a shared
// file, a body held in the index, or one with a content encoding as the
// body's bytes, inflated (the stored bytes when they do not inflate).
// Nothing is done for a name that would reach outside the cache folder.
CopyResult CopyCachedBody(const std::filesystem::path& destination, const std::filesystem::path& indexPath,
                          const CacheRecordView& record);

}  // namespace kemx
