#include "formats/visited_or_history_loader.h"

#include <cstdio>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "formats/global_history/global_history_check.h"
#include "formats/record_check_outcome.h"
#include "formats/tagged_record.h"
#include "formats/visited_links/visited_links_headers.h"
#include "shell/message_texts.h"
#include "shell/file_for_loading.h"

namespace kemx {
namespace {

// Read in pieces that stay in cache for the global-history walk that follows each one.
inline constexpr size_t kReadChunk = 256 * 1024;

RecordCheckOutcome CheckVisitedLinks(ByteSpan file) {
  RecordCheckOutcome outcome;
  if (!HasAcceptedHeader(file, kAcceptedVisitedLinksHeaders)) {
    outcome.errorOffset = 0;
    return outcome;
  }
  const size_t size = file.size();
  size_t offset = kVisitedLinksHeader.size();
  // While at least 9 bytes remain; a shorter tail is ignored.
  while (offset + 8 < size) {
    const TaggedItemHead record = *ReadTaggedItemHead(file, offset);
    const TaggedItemHead url = *ReadTaggedItemHead(file, offset + 3);
    const bool wellFormed = record.tag == 0x02 && url.tag == 0x03 && record.length >= 6 && record.length <= 4106 &&
                            url.length <= 4096 && offset + 3 + record.length <= size;
    if (!wellFormed) {
      outcome.errorOffset = static_cast<uint32_t>(offset);
      return outcome;
    }
    offset += 3 + record.length;
    ++outcome.count;
  }
  return outcome;
}

RecordCheckOutcome CheckGlobalHistory(ByteSpan file) {
  GlobalHistoryCheck check(file);
  check.Advance(file.size());
  return check.Outcome();
}

std::string HexOffset(uint32_t offset) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%#lx", static_cast<unsigned long>(offset));
  return digits;
}

Error NoLines(std::string_view pathText) { return Error{ErrorCode::NoLines, {std::string(pathText)}}; }

// The size checks that come before anything is allocated.
std::optional<Error> SizeFailure(uint64_t size, std::string_view fileTitle, std::string_view pathText) {
  if (size < kMinVisitedOrHistorySize) return NoLines(pathText);
  // Offsets into the image keep 28 bits; the flag bits of the index sit above them.
  if (size > kMaxImageSize) return Error{ErrorCode::TooLarge, {std::string(fileTitle)}};
  return std::nullopt;
}

LoadResult Conclude(std::vector<uint8_t> bytes, bool isGlobalHistory, const RecordCheckOutcome& outcome,
                    std::string_view fileTitle, std::string_view pathText, FileTime fileTime) {
  if (outcome.noLines) return NoLines(pathText);
  if (outcome.errorOffset) return ReadErrorAt(fileTitle, *outcome.errorOffset);
  Loaded result;
  LoadedDocument& document = result.document;
  document.kind = isGlobalHistory ? DocKind::GH : DocKind::VL;
  document.size = static_cast<uint32_t>(bytes.size());
  document.count = outcome.count;
  document.fileTime = fileTime;
  document.image = std::move(bytes);
  document.image.push_back(0);
  return result;
}

// Fresh memory for a large file is taken in huge pages where the system
// offers them: faulting it in 4 KB pages costs more than reading the file.
void PreferHugePages(std::vector<uint8_t>& reserved) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr uintptr_t kPage = 4096;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(reserved.data()) + kPage - 1) & ~(kPage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(reserved.data()) + reserved.capacity()) & ~(kPage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace

Error ReadErrorAt(std::string_view fileTitle, uint32_t offset) {
  return Error{ErrorCode::ReadErrorAt, {std::string(fileTitle), HexOffset(offset)}};
}

LoadResult CheckVisitedOrHistory(std::vector<uint8_t> bytes, bool isGlobalHistory, std::string_view fileTitle,
                                 std::string_view pathText, FileTime fileTime) {
  if (std::optional<Error> failure = SizeFailure(bytes.size(), fileTitle, pathText)) return std::move(*failure);
  const RecordCheckOutcome outcome = isGlobalHistory ? CheckGlobalHistory(bytes) : CheckVisitedLinks(bytes);
  return Conclude(std::move(bytes), isGlobalHistory, outcome, fileTitle, pathText, fileTime);
}

LoadResult LoadVisitedOrHistory(const std::filesystem::path& path, bool isGlobalHistory,
                                std::string_view fileTitle) {
  const std::string pathText = PathText(path);
  std::optional<FileForLoading> file = FileForLoading::Open(path);
  if (!file) return Error{ErrorCode::CannotOpen, {std::string(fileTitle)}};
  if (std::optional<Error> failure = SizeFailure(file->Size(), fileTitle, pathText)) return std::move(*failure);

  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(file->Size()) + 1);  // room for the terminating zero
  PreferHugePages(bytes);
  bytes.resize(static_cast<size_t>(file->Size()));
  GlobalHistoryCheck historyCheck(bytes);
  const auto checkWhatIsIn = [&](size_t read) { historyCheck.Advance(read); };
  const bool complete = isGlobalHistory ? file->ReadWhole(bytes, kReadChunk, checkWhatIsIn) : file->ReadWhole(bytes);
  if (!complete) return ReadErrorAt(fileTitle, static_cast<uint32_t>(file->BytesRead()));

  const std::optional<FileTime> fileTime = file->ModificationTime();
  const RecordCheckOutcome outcome = isGlobalHistory ? historyCheck.Outcome() : CheckVisitedLinks(bytes);
  LoadResult result = Conclude(std::move(bytes), isGlobalHistory, outcome, fileTitle, pathText, fileTime.value_or(0));
  if (result && !fileTime) result->notices.push_back(FormatMessage(text::kDeleted, fileTitle));
  return result;
}

}  // namespace kemx
