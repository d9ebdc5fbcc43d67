#include "formats/record_file_loader.h"

#include <cstdio>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "formats/global_history/global_history_layout_check.h"
#include "formats/record_check_outcome.h"
#include "formats/visited_links/visited_links_check.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

std::string HexOffset(uint32_t offset) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%#lx", static_cast<unsigned long>(offset));
  return digits;
}

Error NoLines(std::string_view pathText) { return Error{ErrorCode::NoLines, {std::string(pathText)}}; }

// The size checks that come before anything is allocated.
std::optional<Error> SizeFailure(uint64_t size, bool isGlobalHistory, std::string_view fileTitle,
                                 std::string_view pathText) {
  if (size < (isGlobalHistory ? kMinGlobalHistorySize : kMinVisitedLinksSize)) return NoLines(pathText);
  // Offsets into the image keep 28 bits; the flag bits of the index sit above them.
  if (size > kMaxImageSize) return Error{ErrorCode::TooLarge, {std::string(fileTitle)}};
  return std::nullopt;
}

// The check of either kind on the whole file; a global history's walk also
// gives its record index where `index` asks for it.
RecordCheckOutcome CheckBytes(ByteSpan bytes, bool isGlobalHistory, std::optional<RecordOffsets>* index) {
  if (!isGlobalHistory) return CheckVisitedLinks(bytes);
  GlobalHistoryLayoutCheck check(bytes, index ? RecordEnds::Kept : RecordEnds::Dropped);
  check.AdvanceToEnd();
  if (index) *index = check.TakeRecordIndex();
  return check.Outcome();
}

// The document the check found in `bytes`, without its image: the caller
// supplies the bytes and the zero after them.
LoadResult Conclude(ByteSpan bytes, bool isGlobalHistory, const RecordCheckOutcome& outcome,
                    std::string_view fileTitle, std::string_view pathText, FileTime fileTime) {
  if (outcome.noLines) return NoLines(pathText);
  if (outcome.errorOffset) return ReadErrorAt(fileTitle, *outcome.errorOffset);
  Loaded result;
  LoadedDocument& document = result.document;
  document.kind = isGlobalHistory ? DocKind::GH : DocKind::VL;
  document.size = static_cast<uint32_t>(bytes.size());
  document.count = outcome.count;
  document.historyLayout = outcome.historyLayout;
  document.fileTime = fileTime;
  return result;
}

// The image of a concluded load: the bytes read and the terminating zero.
LoadResult WithImage(LoadResult result, std::vector<uint8_t> bytes) {
  if (!result) return result;
  result->document.image = std::move(bytes);
  result->document.image.push_back(0);
  return result;
}

void NoteWhenDeleted(LoadResult& result, const std::optional<FileTime>& fileTime, std::string_view fileTitle) {
  if (result && !fileTime) result->notices.push_back(FormatMessage(text::kDeleted, fileTitle));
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
  if (std::optional<Error> failure = SizeFailure(bytes.size(), isGlobalHistory, fileTitle, pathText))
    return std::move(*failure);
  const RecordCheckOutcome outcome = CheckBytes(bytes, isGlobalHistory, nullptr);
  LoadResult result = Conclude(bytes, isGlobalHistory, outcome, fileTitle, pathText, fileTime);
  return WithImage(std::move(result), std::move(bytes));
}

LoadResult CheckMappedRecordFile(const MappedFile& file, DocKind kind, std::string_view fileTitle,
                                 std::string_view pathText, std::optional<RecordOffsets>& index) {
  const ByteSpan bytes = file.Bytes();
  const bool isGlobalHistory = kind == DocKind::GH;
  if (std::optional<Error> failure = SizeFailure(bytes.size(), isGlobalHistory, fileTitle, pathText))
    return std::move(*failure);
  const RecordCheckOutcome outcome = CheckBytes(bytes, isGlobalHistory, &index);
  const std::optional<FileTime> fileTime = file.ModificationTime();
  LoadResult result = Conclude(bytes, isGlobalHistory, outcome, fileTitle, pathText, fileTime.value_or(0));
  NoteWhenDeleted(result, fileTime, fileTitle);
  return result;
}

LoadResult LoadRecordFile(const std::filesystem::path& path, DocKind kind, std::string_view fileTitle,
                          const ReadAndCheck& readAndCheck) {
  const std::string pathText = PathText(path);
  std::optional<FileForLoading> file = FileForLoading::Open(path);
  if (!file) return Error{ErrorCode::CannotOpen, {std::string(fileTitle)}};
  if (std::optional<Error> failure = SizeFailure(file->Size(), kind == DocKind::GH, fileTitle, pathText))
    return std::move(*failure);

  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(file->Size()) + 1);  // room for the terminating zero
  PreferHugePages(bytes);
  bytes.resize(static_cast<size_t>(file->Size()));
  const std::optional<RecordCheckOutcome> outcome = readAndCheck(*file, bytes);
  if (!outcome) return ReadErrorAt(fileTitle, static_cast<uint32_t>(file->BytesRead()));

  const std::optional<FileTime> fileTime = file->ModificationTime();
  LoadResult result = Conclude(bytes, kind == DocKind::GH, *outcome, fileTitle, pathText, fileTime.value_or(0));
  NoteWhenDeleted(result, fileTime, fileTitle);
  return WithImage(std::move(result), std::move(bytes));
}

}  // namespace kemx
