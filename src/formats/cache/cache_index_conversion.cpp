#include "formats/cache/cache_index_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formats/cache/cache_record.h"
#include "formats/cache/cached_file_name.h"
#include "formats/cache/file_signature.h"
#include "formats/loaded_document.h"
#include "formats/tagged_record.h"
#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

// The browser parsed the index through a 16384-byte buffer, starting every
// record at a position below 8192 and stopping at a record that did not end
// within the first 16382 bytes. Where a record fell depended only on the
// records before it, so the bound is applied to the record's own size: a
// record of more than 16382 bytes could never fit and ends the walk. This
// also ends it at every length of 32765 or more, which the browser read as
// negative. Converted records (at most 7168 bytes) always fit at any start
// below 8192; the bound only decides whether a longer record is skipped.
constexpr size_t kMaxWalkedRecordSize = 16382;
constexpr size_t kMaxConvertedRecordSize = 7168;

constexpr uint8_t kDocumentRecord = 0x01;
constexpr uint8_t kSkippedRecord = 0x02;

constexpr uint8_t kUrlField = 0x03;
constexpr uint8_t kTime1Field = 0x04;
constexpr uint8_t kTime2Field = 0x05;
constexpr uint8_t kMimeField = 0x09;
constexpr uint8_t kFileNameField = 0x0D;

constexpr size_t kMaxUrlLength = 5118;
constexpr size_t kMinNameLength = 8;
constexpr size_t kMaxNameLength = 62;
constexpr size_t kMaxMimeLength = 46;

constexpr uint32_t kProgressStep = 256;
constexpr uint32_t kUnindexedCancelStep = 10;

std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Up to three characters after the last "." of a name, in lower case.
std::string TypeFromName(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string type(name.substr(dot + 1, 3));
  for (char& c : type) c = AsciiLower(c);
  return type;
}

CacheFileType StoredType(std::string_view type) {
  CacheFileType stored{};
  std::copy_n(type.begin(), std::min(type.size(), stored.size()), stored.begin());
  return stored;
}

struct IndexFields {
  std::optional<ByteSpan> url, name, mime;
  uint32_t time1 = 0, time2 = 0;
};

// Only the first four bytes of a longer field count.
uint32_t TimeOf(ByteSpan data) { return static_cast<uint32_t>(ReadUnsignedBe(data, 0, 4).value_or(0)); }

IndexFields ReadIndexFields(ByteSpan recordData) {
  IndexFields fields;
  // A 0x10 group is one field to this walk: its inner fields are stepped over with it.
  TaggedItemWalker walker(recordData, OneByteItems::Allowed);
  while (const std::optional<TaggedItem> item = walker.Next()) {
    switch (item->tag) {
      case kUrlField: fields.url = item->data; break;
      case kTime1Field: fields.time1 = TimeOf(item->data); break;
      case kTime2Field: fields.time2 = TimeOf(item->data); break;
      case kMimeField: fields.mime = item->data; break;
      case kFileNameField: fields.name = item->data; break;
      default: break;
    }
  }
  return fields;
}

class Converter {
 public:
  Converter(ByteSpan index, const std::filesystem::path& folder, CacheFileList& files, bool checkCacheFiles,
            ProgressPort& progress)
      : index_(index), folder_(folder), files_(files), checkCacheFiles_(checkCacheFiles), progress_(progress),
        total_(index.size() + files.Size()) {}

  CacheConversion Run() {
    WalkIndex();
    if (!result_.cancelled && !result_.tooLarge) AddUnindexedFiles();
    if (!result_.cancelled) progress_.Progress(total_, total_);
    return std::move(result_);
  }

 private:
  void WalkIndex() {
    size_t offset = kCacheIndexFirstRecord;
    for (uint32_t walked = 1;; ++walked) {
      const std::optional<TaggedItem> record = ReadTaggedItem(index_, offset, OneByteItems::NotAllowed);
      if (!record || (record->tag != kDocumentRecord && record->tag != kSkippedRecord)) return;
      if (record->size > kMaxWalkedRecordSize) return;
      if (record->tag == kDocumentRecord && record->size <= kMaxConvertedRecordSize) ConvertRecord(record->data);
      offset += record->size;
      if (result_.tooLarge) return;
      if (walked % kProgressStep == 0) progress_.Progress(offset, total_);
      if (progress_.CancelRequested()) {
        result_.cancelled = true;
        return;
      }
    }
  }

  void ConvertRecord(ByteSpan recordData) {
    const IndexFields fields = ReadIndexFields(recordData);
    if (!fields.url || !fields.name) return;
    const ByteSpan url = fields.url->size() >= 1 && fields.url->size() <= kMaxUrlLength ? *fields.url : ByteSpan();
    const std::string_view indexName = AsText(*fields.name);
    if (indexName.size() < kMinNameLength || indexName.size() > kMaxNameLength) return;
    const ByteSpan mime = fields.mime.value_or(ByteSpan());
    if (mime.size() > kMaxMimeLength) return;
    // The name ends at its first zero byte, as the file name column shows it.
    const std::string_view name = indexName.substr(0, indexName.find('\0'));
    // Only a plain name of the folder's own files may become a record: later
    // deletes, copies and opens join it to the cache folder.
    if (!IsSafeCachedFileName(name)) return;
    CacheFileList::Entry* file = files_.Find(name);
    if (!file || file->used) return;
    file->used = true;

    std::string type = TypeFromName(file->name);
    if (checkCacheFiles_ && type != "gif") {
      const std::optional<ByteSpan> head = ReadHead(file->name);
      if (!head) return;
      if (!type.empty() && head->size() > 3) {
        if (const std::optional<std::string_view> confirmed = ConfirmedFileType(type, *head))
          type = *confirmed;
        else if (AsText(mime).starts_with("text/html"))
          type = "HTM";
      }
    }
    // The index's spelling: opens, copies and deletes find the folder's
    // file again without regard to case.
    Append({AsText(url), indexName, AsText(mime), fields.time1, fields.time2, file->size, StoredType(type)});
  }

  void AddUnindexedFiles() {
    uint32_t visited = 0;
    for (size_t i = 0; i < files_.Size(); ++i) {
      const CacheFileList::Entry& file = files_.Entries()[i];
      if (file.used) continue;
      AddUnindexedFile(file);
      if (result_.tooLarge) return;
      if (++visited % kUnindexedCancelStep != 0) continue;
      progress_.Progress(index_.size() + i, total_);
      if (progress_.CancelRequested()) {
        result_.cancelled = true;
        return;
      }
    }
  }

  void AddUnindexedFile(const CacheFileList::Entry& file) {
    const std::optional<FileTime> modified = FileModificationTime(folder_ / file.name);
    if (!modified) return;
    std::string type = TypeFromName(file.name);
    if (checkCacheFiles_ && !type.empty()) {
      const std::optional<ByteSpan> head = ReadHead(file.name);
      if (head && head->size() > 3)
        if (const std::optional<std::string_view> confirmed = ConfirmedFileType(type, *head)) type = *confirmed;
    }
    Append({kUnindexedUrl, file.name, {}, static_cast<uint32_t>(*modified), 0, file.size, StoredType(type)});
  }

  std::optional<ByteSpan> ReadHead(const std::string& name) {
    const std::optional<size_t> read = ReadFileHead(folder_ / name, head_);
    if (!read) return std::nullopt;
    return ByteSpan(head_.data(), *read);
  }

  void Append(const CacheRecordFields& fields) {
    const size_t size = 6 + fields.url.size() + fields.name.size() + fields.mime.size() + kCacheRecordFixedSize;
    if (size > kMaxImageSize - result_.image.size()) {
      result_.tooLarge = true;
      return;
    }
    AppendCacheRecord(result_.image, fields);
    ++result_.count;
  }

  ByteSpan index_;
  const std::filesystem::path& folder_;
  CacheFileList& files_;
  bool checkCacheFiles_;
  ProgressPort& progress_;
  uint64_t total_;
  std::array<uint8_t, kFileHeadSize> head_{};
  CacheConversion result_;
};

}  // namespace

CacheConversion ConvertCacheIndex(ByteSpan index, const std::filesystem::path& folder, CacheFileList& files,
                                  bool checkCacheFiles, ProgressPort& progress) {
  return Converter(index, folder, files, checkCacheFiles, progress).Run();
}

}  // namespace kemx
