#include "document/open_document.h"

#include "document/load_document.h"
#include "document/record_index_builder.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/record_file_loader.h"
#include "formats/row_formatters.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

// The formatter and index of a load whose bytes are `image`: the loaded
// document's own, or a mapping's (the loaded image is empty then). The
// index is built unless the load found it.
OpenOutcome Opened(DocKind kind, LoadResult load, ByteSpan image, std::optional<RecordIndex> foundIndex,
                   std::string_view fileTitle, std::string_view noCachedFilesPlace, const FormatContext& context,
                   HistoryOrderOnOpen historyOrder) {
  OpenOutcome outcome{std::nullopt, LoadMessages(load)};
  if (!load) {
    if (load.GetError().code == ErrorCode::NoCachedFiles)
      outcome.messages.push_back(ErrorText(Error{ErrorCode::NoCachedFiles, {std::string(noCachedFilesPlace)}}));
    return outcome;
  }
  std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(kind, context, load->document.historyLayout);
  if (!formatter) {
    outcome.messages.push_back(FormatMessage(text::kCannotCreateWindow, fileTitle));
    return outcome;
  }
  LoadedDocument& loaded = load->document;
  std::optional<RecordIndex> index =
      foundIndex ? std::move(foundIndex) : BuildRecordIndex(kind, image, loaded.size, loaded.count, *formatter);
  if (!index) {
    outcome.messages.push_back(FormatMessage(text::kOutOfMemory, fileTitle));
    return outcome;
  }
  OpenedDocument& opened = outcome.opened.emplace();
  opened.document.kind = kind;
  opened.document.image = std::move(loaded.image);
  opened.document.index = std::move(*index);
  opened.document.recordCount = loaded.count;
  opened.document.size = loaded.size;
  if (kind == DocKind::GH && historyOrder == HistoryOrderOnOpen::Found)
    opened.historyOrder = OpenedHistoryOrder(opened.document, *formatter);
  opened.formatter = std::move(formatter);
  opened.fileTime = loaded.fileTime;
  opened.readInPart = load->stoppedAtReadError;
  return outcome;
}

}  // namespace

OpenOutcome OpenDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                         std::string_view noCachedFilesPlace, const Settings& settings,
                         const FormatContext& context, ProgressPort& progress, HistoryOrderOnOpen historyOrder) {
  LoadResult load = LoadDocument(kind, path, fileTitle, settings, progress);
  const ByteSpan image = load ? ByteSpan(load->document.image) : ByteSpan();
  return Opened(kind, std::move(load), image, std::nullopt, fileTitle, noCachedFilesPlace, context, historyOrder);
}

ReadOnlyOutcome OpenDocumentToRead(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                                   std::string_view noCachedFilesPlace, const Settings& settings,
                                   const FormatContext& context, ProgressPort& progress) {
  std::optional<MappedFile> mapping;
  if (kind == DocKind::GH || kind == DocKind::VL || kind == DocKind::Co) mapping = MappedFile::Map(path);
  OpenOutcome outcome;
  if (mapping && kind == DocKind::Co) {
    // Converted from the mapping into an image of its own, which is all a cookie document reads after.
    LoadResult load = LoadMappedCookies(*mapping, fileTitle, NormalizeTimeZone(settings.timeZone));
    mapping.reset();
    const ByteSpan image = load ? ByteSpan(load->document.image) : ByteSpan();
    outcome = Opened(kind, std::move(load), image, std::nullopt, fileTitle, noCachedFilesPlace, context,
                     HistoryOrderOnOpen::Left);
  } else if (mapping) {
    std::optional<RecordIndex> index;
    LoadResult load = CheckMappedRecordFile(*mapping, kind, fileTitle, PathText(path), index);
    outcome = Opened(kind, std::move(load), mapping->Image(), std::move(index), fileTitle, noCachedFilesPlace,
                     context, HistoryOrderOnOpen::Left);
  } else {
    outcome = OpenDocument(kind, path, fileTitle, noCachedFilesPlace, settings, context, progress,
                           HistoryOrderOnOpen::Left);
  }
  ReadOnlyOutcome read{std::nullopt, std::move(outcome.messages)};
  if (outcome.opened) read.opened.emplace(ReadOnlyDocument{std::move(*outcome.opened), std::move(mapping)});
  return read;
}

int OpenedHistoryOrder(const ListDocument& document, const RowFormatter& formatter) {
  // A history without times has no order of its own: it is taken as newest first.
  const int order = HistoryOrder(document.index, document.recordCount, document.Image(), formatter);
  return order == 0 ? -1 : order;
}

}  // namespace kemx
