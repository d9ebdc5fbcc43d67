#include "edit/save_document.h"

#include <array>
#include <cstring>
#include <vector>

#include "formats/cookies/cookie_writer.h"
#include "document/sort_records.h"
#include "shell/atomic_file_writer.h"
#include "shell/link_target.h"
#include "shell/message_texts.h"
#include "shell/remove_regular_file.h"

namespace kemx {
namespace {

uint32_t EndOffset(const ListDocument& document) { return document.index[document.recordCount] & OffsetMask; }

// Records are gathered into chunks of this size: one write call per record
// would make a large history cost a system call per line of text.
constexpr size_t kWriteChunk = 1 << 20;

// The end of a record: just past its last line feed, or the end of the data.
size_t RecordStop(ByteSpan image, size_t start, size_t end, int linesPerRecord) {
  size_t stop = start;
  for (int lineFeeds = 0; lineFeeds < linesPerRecord && stop < end; ++lineFeeds) {
    const void* found = std::memchr(image.data() + stop, '\n', end - stop);
    stop = found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - image.data()) + 1 : end;
  }
  return stop;
}

// Each record up to and including its last line feed, in index order.
bool WriteGlobalHistory(const ListDocument& document, const std::filesystem::path& target, int linesPerRecord) {
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(target);
  if (!file) return false;
  const ByteSpan image = document.Image();
  const uint32_t end = EndOffset(document);
  std::vector<uint8_t> chunk;
  chunk.reserve(kWriteChunk);
  for (uint32_t i = 0; i < document.recordCount; ++i) {
    const uint32_t start = document.index[i] & OffsetMask;
    const ByteSpan record = image.subspan(start, RecordStop(image, start, end, linesPerRecord) - start);
    if (chunk.size() + record.size() > kWriteChunk) {
      if (!file->Write(ByteSpan(chunk.data(), chunk.size()))) return false;
      chunk.clear();
    }
    chunk.insert(chunk.end(), record.begin(), record.end());
  }
  return file->Write(ByteSpan(chunk.data(), chunk.size())) && file->Commit();
}

// How each kind goes back into its file; the record count is not 0. A cache
// index is never rewritten.
using KindWriter = bool (*)(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                            ProgressPort& progress, SaveResult& result);

bool WriteVisitedLinksFile(ListDocument& document, const SaveRequest& request, const RowFormatter&, ProgressPort&,
                           SaveResult&) {
  return WriteWholeFile(request.target, document.Image().subspan(0, EndOffset(document)));
}

// Sorted by date in the direction the file had, then written record by record.
bool WriteGlobalHistoryFile(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                            ProgressPort& progress, SaveResult& result) {
  const SortKey byDate = static_cast<SortKey>(request.fileOrderKey + 1 + (request.historyOrder < 0 ? kDescendingBit : 0));
  result.sortKey = byDate;
  const Result<Done> sorted =
      SortRecords(document.index, document.recordCount, document.Image(), byDate, formatter, progress);
  if (!sorted && sorted.GetError().code == ErrorCode::OutOfMemory) result.notices.push_back(ErrorText(sorted.GetError()));
  return WriteGlobalHistory(document, request.target, formatter.LinesPerRecord());
}

bool WriteCookiesFile(ListDocument& document, const SaveRequest& request, const RowFormatter&, ProgressPort&,
                      SaveResult& result) {
  const uint32_t end = EndOffset(document);
  // The writer reads two bytes past the end: a zero pair where the image has none.
  if (document.image.size() < size_t{end} + 2) document.image.resize(size_t{end} + 2, 0);
  const Result<Done> written = WriteCookieFile(request.target, document.Image(), end + 2);
  // The write error names the file once, below; a bad record is told before it.
  if (!written && written.GetError().code != ErrorCode::WriteError) result.notices.push_back(ErrorText(written.GetError()));
  return written.Ok();
}

// In DocKind order: VL, GH, Co, Ca.
constexpr std::array<KindWriter, 4> kWriters{WriteVisitedLinksFile, WriteGlobalHistoryFile, WriteCookiesFile, nullptr};

}  // namespace

Messages SaveResult::AllMessages() const {
  Messages messages = notices;
  if (!saved) messages.push_back(ErrorText(saved.GetError()));
  return messages;
}

SaveResult SaveDocument(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                        ProgressPort& progress) {
  SaveResult result{Error{ErrorCode::WriteError, {request.fileTitle}}, std::nullopt, {}};
  if (document.recordCount == 0) {
    // The file a link names goes, as a save would have written it; a folder never does.
    const std::optional<LinkTarget> file = FollowLinks(request.target);
    if (file && RemoveRegularFile(file->path)) result.saved = SavedFile{false, std::nullopt, true};
    return result;
  }
  const KindWriter write = kWriters[static_cast<size_t>(document.kind)];
  if (!write || !write(document, request, formatter, progress, result)) return result;
  const std::optional<FileTime> fileTime = FileModificationTime(request.target);
  result.saved = SavedFile{fileTime.has_value(), fileTime, false};
  if (!fileTime) result.notices.push_back(FormatMessage(text::kDeleted, PathText(request.target)));
  return result;
}

}  // namespace kemx
