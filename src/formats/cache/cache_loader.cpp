#include "formats/cache/cache_loader.h"

#include <system_error>

#include "formats/cache/cache_file_list.h"
#include "formats/cache/cache_index_conversion.h"
#include "formats/cache/cache_index_headers.h"
#include "formats/tagged_record.h"
#include "shell/ascii_case.h"
#include "shell/file_for_loading.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "shell/result.h"

namespace kemx {
namespace {

constexpr uint64_t kMinIndexSize = 20;

}  // namespace

namespace {

// The browser of Linux profiles writes dcache4.url; a remembered or typed
// DCACHE4.URL finds it as a case-insensitive file system would.
std::filesystem::path FoundIndexPath(const std::filesystem::path& indexPath, const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::symlink_status(indexPath, error).type() != std::filesystem::file_type::not_found) return indexPath;
  const std::string wanted = indexPath.filename().string();
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
    if (EqualsIgnoringAsciiCase(it->path().filename().string(), wanted)) return it->path();
  return indexPath;
}

// The whole index with an accepted header, or the error that reading it gives.
Result<std::vector<uint8_t>> ReadIndex(const std::filesystem::path& indexPath, std::string_view fileTitle,
                                       std::optional<FileTime>& modified) {
  const Error readError{ErrorCode::ReadError, {}};
  std::optional<FileForLoading> file = FileForLoading::Open(indexPath);
  if (!file) return Error{ErrorCode::CannotOpen, {std::string(fileTitle)}};
  if (file->Size() < kMinIndexSize) return readError;
  if (file->Size() > kMaxImageSize) return Error{ErrorCode::TooLarge, {std::string(fileTitle)}};
  std::vector<uint8_t> index(static_cast<size_t>(file->Size()));
  if (!file->ReadWhole(index) || !HasAcceptedHeader(index, kAcceptedCacheIndexHeaders)) return readError;
  modified = file->ModificationTime();
  return index;
}

}  // namespace

LoadResult LoadCacheIndex(const std::filesystem::path& indexPath, std::string_view fileTitle, bool checkCacheFiles,
                          ProgressPort& progress) {
  const std::filesystem::path folder = indexPath.has_parent_path() ? indexPath.parent_path() : ".";
  std::optional<FileTime> modified;
  Result<std::vector<uint8_t>> index = ReadIndex(FoundIndexPath(indexPath, folder), fileTitle, modified);
  const bool laterLayout = index && IsLaterCacheLayout(*index);
  CacheFileList files = CacheFileList::ReadFolder(folder, laterLayout ? Subfolders::Entered : Subfolders::Skipped);
  // An old folder without cached files says so even when its index is missing;
  // a later one may hold every body in its index.
  const Error noCachedFiles{ErrorCode::NoCachedFiles, {}};
  if (files.Empty() && !laterLayout) return noCachedFiles;
  if (!index) return index.GetError();

  CacheConversion conversion = ConvertCacheIndex(*index, folder, files, checkCacheFiles, progress);
  if (conversion.cancelled) return Error{ErrorCode::Interrupted, {}};
  if (conversion.tooLarge) return Error{ErrorCode::OutOfMemory, {std::string(fileTitle)}};
  if (files.Empty() && conversion.count == 0) return noCachedFiles;

  Loaded result;
  if (!modified) result.notices.push_back(FormatMessage(text::kDeleted, fileTitle));
  LoadedDocument& document = result.document;
  document.kind = DocKind::Ca;
  document.size = static_cast<uint32_t>(conversion.image.size());
  document.count = conversion.count;
  document.fileTime = modified.value_or(0);
  document.image = std::move(conversion.image);
  document.image.push_back(0);
  return result;
}

}  // namespace kemx
