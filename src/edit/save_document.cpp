#include "edit/save_document.h"

#include <system_error>

#include "edit/cookie_writer.h"
#include "listwin/sort_records.h"
#include "shell/atomic_file_writer.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

uint32_t EndOffset(const ListDocument& document) { return document.index[document.recordCount] & OffsetMask; }

// Each record up to and including its third line feed, in index order.
bool WriteGlobalHistory(const ListDocument& document, const std::filesystem::path& target) {
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(target);
  if (!file) return false;
  const ByteSpan image = document.Image();
  const uint32_t end = EndOffset(document);
  for (uint32_t i = 0; i < document.recordCount; ++i) {
    const uint32_t start = document.index[i] & OffsetMask;
    uint32_t stop = start;
    for (int lineFeeds = 0; lineFeeds < 3 && stop < end;)
      if (image[stop++] == '\n') ++lineFeeds;
    if (!file->Write(image.subspan(start, stop - start))) return false;
  }
  return file->Commit();
}

}  // namespace

SaveResult SaveDocument(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                        ProgressPort& progress) {
  SaveResult result;
  if (document.recordCount == 0) {
    std::error_code ignored;
    std::filesystem::remove(request.target, ignored);
    result.success = true;
    result.emptied = true;
    result.fileExists = false;
    return result;
  }
  const uint32_t end = EndOffset(document);
  bool written = false;
  switch (document.kind) {
    case DocKind::VL:
      written = WriteWholeFile(request.target, document.Image().subspan(0, end));
      break;
    case DocKind::GH: {
      const SortKey byDate = static_cast<SortKey>(request.fileOrderKey + 1 + (request.historyOrder < 0 ? kDescendingBit : 0));
      result.sortKey = byDate;
      if (SortRecords(document.index, document.recordCount, document.Image(), byDate, formatter, progress) ==
          kSortOutOfMemory)
        result.messages.push_back(FormatMessage(text::kOutOfMemory, ""));
      written = WriteGlobalHistory(document, request.target);
      break;
    }
    case DocKind::Co: {
      // The writer reads two bytes past the end: a zero pair where the image has none.
      if (document.image.size() < size_t{end} + 2) document.image.resize(size_t{end} + 2, 0);
      CookieWriteResult cookies = WriteCookieFile(request.target, document.Image(), end + 2, request.fileTitle);
      result.messages = std::move(cookies.messages);
      written = cookies.success;
      break;
    }
    case DocKind::Ca:
      return result;  // a cache index is never rewritten
  }
  if (!written) {
    result.messages.push_back(FormatMessage(text::kWriteError, request.fileTitle));
    return result;
  }
  result.success = true;
  result.fileTime = FileModificationTime(request.target);
  result.fileExists = result.fileTime.has_value();
  if (!result.fileExists) result.messages.push_back(FormatMessage(text::kDeleted, PathText(request.target)));
  return result;
}

}  // namespace kemx
