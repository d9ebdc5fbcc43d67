#include "formats/cache/cache_body.h"

#include <cstdio>
#include <string_view>

#include "formats/cache/cache_container.h"
#include "formats/cache/cache_file_list.h"
#include "formats/cache/cached_file_name.h"
#include "shell/file_helpers.h"
#include "shell/open_file.h"

namespace kemx {

std::optional<std::vector<uint8_t>> ReadSmallFile(const std::filesystem::path& path, uint64_t maxSize) {
  const OpenFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  const std::optional<uint64_t> size = FileSizeOf(file.get());
  if (!size || *size > maxSize) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(*size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadStoredBody(const std::filesystem::path& folder, const CacheRecordView& record) {
  if (record.place == CacheBodyPlace::Inline)
    return std::vector<uint8_t>(record.inlineBody.begin(), record.inlineBody.end());
  const std::string_view name = RecordFileName(record);
  if (!IsSafeCachedFileName(name)) return std::nullopt;
  const std::optional<std::filesystem::path> path = FindCachedFile(folder, name);
  if (!path) return std::nullopt;
  if (record.place == CacheBodyPlace::OwnFile) return ReadSmallFile(*path, SIZE_MAX);
  const std::optional<std::vector<uint8_t>> container = ReadSmallFile(*path, kMaxContainerSize);
  if (!container) return std::nullopt;
  const std::optional<std::vector<ContainerSlot>> slots = ReadContainerSlots(*container);
  if (!slots) return std::nullopt;
  const ContainerSlot* slot = FindContainerSlot(*slots, record.slot);
  if (!slot) return std::nullopt;
  const auto start = container->begin() + static_cast<std::ptrdiff_t>(slot->offset);
  return std::vector<uint8_t>(start, start + static_cast<std::ptrdiff_t>(slot->length));
}

std::vector<uint8_t> DecodedBody(std::vector<uint8_t> stored, ContentEncoding encoding) {
  if (encoding == ContentEncoding::None) return stored;
  std::vector<uint8_t> inflated;
  const bool complete = InflateBody(stored, encoding, [&inflated](ByteSpan piece) {
    inflated.insert(inflated.end(), piece.begin(), piece.end());
    return true;
  });
  return complete ? inflated : stored;
}

}  // namespace kemx
