#include "formats/cache/cache_index_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "formats/cache/cache_body.h"
#include "formats/cache/cache_container.h"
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
// Later versions' indexes begin with it (a file counter); only 0x01 records follow.
constexpr uint8_t kLaterLayoutRecord = 0x40;

constexpr uint8_t kUrlField = 0x03;
constexpr uint8_t kTime1Field = 0x04;
constexpr uint8_t kTime2Field = 0x05;
constexpr uint8_t kExpiryField = 0x16;  // at the entry's top level; the 0x10 group's 0x16 is another header
constexpr uint8_t kMimeField = 0x09;
constexpr uint8_t kFileNameField = 0x0D;
constexpr uint8_t kSizeField = 0x08;
constexpr uint8_t kHttpGroupField = 0x10;
constexpr uint8_t kContentEncodingField = 0x20;  // inside the 0x10 group
constexpr uint8_t kInlineBodyField = 0x50;
constexpr uint8_t kSlotField = 0x51;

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
  return AsciiLowered(name.substr(dot + 1, 3));
}

CacheFileType StoredType(std::string_view type) {
  CacheFileType stored{};
  std::copy_n(type.begin(), std::min(type.size(), stored.size()), stored.begin());
  return stored;
}

struct IndexFields {
  std::optional<ByteSpan> url, name, mime, inlineBody;
  CacheTime time1, time2, expiry;
  uint64_t size = 0;
  std::optional<uint8_t> slot;
  ContentEncoding encoding = ContentEncoding::None;
};

// A field of 1 to 8 bytes is its unsigned value, whatever its width; one of
// another length holds none.
std::optional<uint64_t> NumberOf(ByteSpan data) { return ReadUnsignedBe(data, 0, data.size()); }

CacheTime TimeOf(ByteSpan data) { return {NumberOf(data).value_or(0), data.size() > 4}; }

ContentEncoding EncodingIn(ByteSpan httpGroup) {
  TaggedItemWalker walker(httpGroup, OneByteItems::Allowed);
  while (const std::optional<TaggedItem> item = walker.Next())
    if (item->tag == kContentEncodingField) return ContentEncodingNamed(AsText(item->data));
  return ContentEncoding::None;
}

// The later layout's fields are read only from its indexes: an old index
// reads the five fields it always did, and the expiry, which only the
// exports show.
IndexFields ReadIndexFields(ByteSpan recordData, bool laterLayout) {
  IndexFields fields;
  // A 0x10 group is one field to this walk: its inner fields never count as
  // the entry's own (only a later entry's content encoding is read from it).
  TaggedItemWalker walker(recordData, OneByteItems::Allowed);
  while (const std::optional<TaggedItem> item = walker.Next()) {
    switch (item->tag) {
      case kUrlField: fields.url = item->data; break;
      case kTime1Field: fields.time1 = TimeOf(item->data); break;
      case kTime2Field: fields.time2 = TimeOf(item->data); break;
      case kMimeField: fields.mime = item->data; break;
      case kFileNameField: fields.name = item->data; break;
      case kExpiryField: fields.expiry = TimeOf(item->data); break;
      default: break;
    }
    if (!laterLayout) continue;
    switch (item->tag) {
      case kSizeField: fields.size = NumberOf(item->data).value_or(0); break;
      case kHttpGroupField: fields.encoding = EncodingIn(item->data); break;
      case kInlineBodyField: fields.inlineBody = item->data; break;
      case kSlotField:
        if (const std::optional<uint64_t> slot = NumberOf(item->data); slot && *slot <= UINT8_MAX)
          fields.slot = static_cast<uint8_t>(*slot);
        break;
      default: break;
    }
  }
  return fields;
}

// A shared file's slots, with the first bytes of each body for the type check.
struct ContainerHeads {
  std::vector<ContainerSlot> slots;
  std::vector<std::vector<uint8_t>> heads;  // in the order of `slots`
};

class Converter {
 public:
  Converter(ByteSpan index, const std::filesystem::path& folder, CacheFileList& files, bool checkCacheFiles,
            ProgressPort& progress)
      : index_(index), folder_(folder), files_(files), checkCacheFiles_(checkCacheFiles), progress_(progress),
        total_(index.size() + files.Size()), laterLayout_(IsLaterCacheLayout(index)) {}

  CacheConversion Run() {
    WalkIndex();
    if (!result_.cancelled && !result_.tooLarge) AddUnindexedFiles();
    if (!result_.cancelled) progress_.Progress(total_, total_);
    return std::move(result_);
  }

 private:
  void WalkIndex() {
    size_t offset = kCacheIndexFirstRecord;
    if (laterLayout_) offset += ReadTaggedItem(index_, offset, OneByteItems::NotAllowed)->size;
    for (uint32_t walked = 1;; ++walked) {
      const std::optional<TaggedItem> record = ReadTaggedItem(index_, offset, OneByteItems::NotAllowed);
      if (!record || (record->tag != kDocumentRecord && record->tag != kSkippedRecord)) return;
      // The old browser's read buffer bounds its records; later ones hold bodies of any 16-bit length.
      if (!laterLayout_ && record->size > kMaxWalkedRecordSize) return;
      if (record->tag == kDocumentRecord && laterLayout_) ConvertLaterRecord(record->data);
      if (record->tag == kDocumentRecord && !laterLayout_ && record->size <= kMaxConvertedRecordSize)
        ConvertRecord(record->data);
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
    const IndexFields fields = ReadIndexFields(recordData, false);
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
    if (!IsSafeCachedFileName(name) || name.find_first_of("/\\") != std::string_view::npos) return;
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
    CacheRecordFields record;
    record.url = AsText(url);
    record.name = indexName;
    record.mime = AsText(mime);
    record.time1 = fields.time1;
    record.time2 = fields.time2;
    record.expiry = fields.expiry;
    record.size = file->size;
    record.type = StoredType(type);
    Append(record);
  }

  // One row per entry wherever its body is; the type comes from the body's
  // first bytes, inflated when the body is compressed.
  void ConvertLaterRecord(ByteSpan recordData) {
    const IndexFields fields = ReadIndexFields(recordData, true);
    if (!fields.url) return;
    const ByteSpan url = fields.url->size() >= 1 && fields.url->size() <= kMaxUrlLength ? *fields.url : ByteSpan();
    const ByteSpan mime = fields.mime.value_or(ByteSpan());
    if (mime.size() > kMaxMimeLength) return;
    CacheRecordFields record;
    record.url = AsText(url);
    record.mime = AsText(mime);
    record.time1 = fields.time1;
    record.time2 = fields.time2;
    record.expiry = fields.expiry;
    record.encoding = fields.encoding;
    std::optional<std::string> name;
    std::string type;
    std::optional<ByteSpan> head;
    uint64_t bodyLength = 0;
    if (fields.name) {
      const std::string_view indexName = AsText(*fields.name);
      if (indexName.size() < kMinNameLength || indexName.size() > kMaxNameLength) return;
      name = NormalisedCachedFileName(indexName.substr(0, indexName.find('\0')));
      if (!name) return;
      CacheFileList::Entry* file = files_.Find(*name);
      if (!file) return;
      type = TypeFromName(file->name);
      if (fields.slot) {
        const ContainerHeads* container = Container(*file);
        if (!container) return;
        const ContainerSlot* slot = FindContainerSlot(container->slots, *fields.slot);
        if (!slot) return;
        record.place = CacheBodyPlace::ContainerSlot;
        record.slot = *fields.slot;
        bodyLength = slot->length;
        head = container->heads[static_cast<size_t>(slot - container->slots.data())];
      } else {
        if (file->used) return;
        if (fields.size == 0) bodyLength = FileSizeOf(file->name);
        if (checkCacheFiles_) {
          head = ReadHead(file->name);
          if (!head) return;
        }
      }
      file->used = true;
    } else if (fields.inlineBody) {
      record.place = CacheBodyPlace::Inline;
      record.inlineBody = *fields.inlineBody;
      bodyLength = record.inlineBody.size();
      head = record.inlineBody.first(std::min(record.inlineBody.size(), kFileHeadSize));
    } else {
      return;
    }
    if (checkCacheFiles_ && head) type = CheckedType(type, DecodedHead(*head, fields.encoding), AsText(mime));
    record.name = name ? std::string_view(*name) : std::string_view();
    record.size = fields.size != 0 ? fields.size : bodyLength;
    record.type = StoredType(type);
    Append(record);
  }

  ByteSpan DecodedHead(ByteSpan head, ContentEncoding encoding) {
    const std::optional<size_t> inflated = InflateHead(head, encoding, inflated_);
    return inflated ? ByteSpan(inflated_.data(), *inflated) : head;
  }

  static std::string CheckedType(const std::string& type, ByteSpan head, std::string_view mime) {
    if (head.size() > 3) {
      if (const std::optional<std::string_view> confirmed = ConfirmedFileType(type, head)) return std::string(*confirmed);
      if (mime.starts_with("text/html")) return "HTM";
    }
    return type;
  }

  // A shared file is read once per load; nullptr when it is not one.
  const ContainerHeads* Container(const CacheFileList::Entry& file) {
    const auto [found, added] = containers_.try_emplace(&file);
    if (added) found->second = ReadContainer(file.name);
    return found->second ? &*found->second : nullptr;
  }

  std::optional<ContainerHeads> ReadContainer(const std::string& name) {
    const std::optional<std::vector<uint8_t>> bytes = ReadSmallFile(folder_ / PathFromText(name), kMaxContainerSize);
    if (!bytes) return std::nullopt;
    std::optional<std::vector<ContainerSlot>> slots = ReadContainerSlots(*bytes);
    if (!slots) return std::nullopt;
    ContainerHeads container{std::move(*slots), {}};
    for (const ContainerSlot& slot : container.slots) {
      const auto start = bytes->begin() + static_cast<std::ptrdiff_t>(slot.offset);
      container.heads.emplace_back(start, start + static_cast<std::ptrdiff_t>(std::min(slot.length, kFileHeadSize)));
    }
    return container;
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
    CacheRecordFields record;
    record.url = kUnindexedUrl;
    record.name = file.name;
    record.time1 = {static_cast<uint32_t>(*modified), false};
    record.size = laterLayout_ ? FileSizeOf(file.name) : file.size;
    record.type = StoredType(type);
    Append(record);
  }

  // 0 when the file cannot be examined.
  uint64_t FileSizeOf(const std::string& name) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(folder_ / name, error);
    return error ? 0 : size;
  }

  std::optional<ByteSpan> ReadHead(const std::string& name) {
    const std::optional<size_t> read = ReadFileHead(folder_ / name, head_);
    if (!read) return std::nullopt;
    return ByteSpan(head_.data(), *read);
  }

  void Append(const CacheRecordFields& fields) {
    if (CacheRecordSize(fields) > kMaxImageSize - result_.image.size()) {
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
  bool laterLayout_;
  std::array<uint8_t, kFileHeadSize> head_{};
  std::array<uint8_t, kFileHeadSize> inflated_{};
  std::unordered_map<const CacheFileList::Entry*, std::optional<ContainerHeads>> containers_;
  CacheConversion result_;
};

}  // namespace

bool IsLaterCacheLayout(ByteSpan index) {
  const std::optional<TaggedItem> first = ReadTaggedItem(index, kCacheIndexFirstRecord, OneByteItems::NotAllowed);
  return first && first->tag == kLaterLayoutRecord;
}

CacheConversion ConvertCacheIndex(ByteSpan index, const std::filesystem::path& folder, CacheFileList& files,
                                  bool checkCacheFiles, ProgressPort& progress) {
  return Converter(index, folder, files, checkCacheFiles, progress).Run();
}

}  // namespace kemx
