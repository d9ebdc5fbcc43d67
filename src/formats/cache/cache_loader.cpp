#include "formats/cache/cache_loader.h"

#include "formats/cache/cache_file_list.h"
#include "formats/cache/cache_index_conversion.h"
#include "formats/cache/cache_index_headers.h"
#include "formats/tagged_record.h"
#include "shell/file_for_loading.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

constexpr uint64_t kMinIndexSize = 20;

LoadResult Failure(std::string_view format, std::string_view argument) {
  LoadResult result;
  result.result = kCacheLoadFailed;
  result.messages.push_back(FormatMessage(format, argument));
  return result;
}

}  // namespace

LoadResult LoadCacheIndex(const std::filesystem::path& indexPath, std::string_view fileTitle, bool checkCacheFiles,
                          ProgressPort& progress) {
  const std::filesystem::path folder = indexPath.has_parent_path() ? indexPath.parent_path() : ".";
  CacheFileList files = CacheFileList::ReadFolder(folder);
  if (files.Empty()) return LoadResult{kCacheNoCachedFiles, std::nullopt, {}};

  std::optional<FileForLoading> file = FileForLoading::Open(indexPath);
  if (!file) return Failure(text::kCannotOpen, fileTitle);
  if (file->Size() < kMinIndexSize) return Failure(text::kReadError, fileTitle);
  if (file->Size() > kMaxImageSize) return Failure(text::kTooLarge, fileTitle);
  std::vector<uint8_t> index(static_cast<size_t>(file->Size()));
  if (!file->ReadWhole(index)) return Failure(text::kReadError, fileTitle);
  if (!HasAcceptedHeader(index, kAcceptedCacheIndexHeaders))
    return Failure(text::kReadError, fileTitle);

  CacheConversion conversion = ConvertCacheIndex(index, folder, files, checkCacheFiles, progress);
  if (conversion.cancelled) return LoadResult{kCacheLoadFailed, std::nullopt, {}};
  if (conversion.tooLarge) return Failure(text::kOutOfMemory, fileTitle);

  LoadResult result;
  const std::optional<FileTime> modified = file->ModificationTime();
  if (!modified) result.messages.push_back(FormatMessage(text::kDeleted, fileTitle));
  LoadedDocument document;
  document.kind = DocKind::Ca;
  document.size = static_cast<uint32_t>(conversion.image.size());
  document.count = conversion.count;
  document.fileTime = modified.value_or(0);
  document.image = std::move(conversion.image);
  document.image.push_back(0);
  result.result = kCacheLoaded;
  result.document = std::move(document);
  return result;
}

}  // namespace kemx
