#include "edit/cached_file_deletion.h"

#include <utility>

#include "edit/copy_out.h"
#include "formats/cache/cache_record.h"
#include "shell/ascii_case.h"

namespace kemx {
namespace {

std::string SharedFileKey(const CacheRecordView& record) {
  std::string key(RecordFileName(record));
  for (char& c : key) c = c == '\\' ? '/' : AsciiUpper(c);
  return key;
}

}  // namespace

CachedFileDeletion::CachedFileDeletion(const ListDocument& document, std::filesystem::path indexPath, FileRemover remove)
    : indexPath_(std::move(indexPath)), remove_(std::move(remove)) {
  for (uint32_t row = 0; row < document.recordCount && row < document.index.size(); ++row) {
    if (document.index[row] & SelectedBit) continue;
    const std::optional<CacheRecordView> record = ReadCacheRecord(document.Image(), document.index[row] & OffsetMask);
    if (record && record->place == CacheBodyPlace::ContainerSlot) sharedInUse_.insert(SharedFileKey(*record));
  }
}

void CachedFileDeletion::Removed(ByteSpan image, uint32_t recordOffset) {
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return;
  if (record->place == CacheBodyPlace::Inline) {
    ++inlineBodies_;
    return;
  }
  if (record->place == CacheBodyPlace::ContainerSlot) {
    const std::string key = SharedFileKey(*record);
    if (sharedInUse_.contains(key)) {
      sharedKept_.insert(key);
      return;
    }
    if (!sharedRemoved_.insert(key).second) return;
  }
  if (const std::optional<std::filesystem::path> file = CachedBodyFile(indexPath_, *record)) remove_(*file);
}

Messages CachedFileDeletion::KeptMessages() const {
  Messages messages;
  if (!sharedKept_.empty()) messages.push_back(FormatMessage(kSharedFilesKept, std::to_string(sharedKept_.size())));
  if (inlineBodies_ != 0) messages.push_back(FormatMessage(kInlineBodiesKept, std::to_string(inlineBodies_)));
  return messages;
}

}  // namespace kemx
