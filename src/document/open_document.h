#pragma once
// From a file to the document a list window shows: load it, build its record
// index and, for a global history, find the order of its visits. The gui and
// kemx-dump both open documents this way.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "document/list_document.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "shell/doc_kind.h"
#include "shell/file_helpers.h"
#include "shell/mapped_file.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx {

struct OpenedDocument {
  ListDocument document;
  std::unique_ptr<RowFormatter> formatter;  // keeps a reference to the context it was opened with
  FileTime fileTime = 0;
  int historyOrder = 1;     // global history: +1 oldest first, -1 newest first (also when it has no times)
  bool readInPart = false;  // only the records before a read error
};

struct OpenOutcome {
  std::optional<OpenedDocument> opened;  // nothing when the file did not open
  Messages messages;                     // to be shown in order, also when it opened
};

// A global history's order of visits is a pass over every record: a window
// needs it from the start, kemx-dump only before it changes the order or saves.
enum class HistoryOrderOnOpen { Found, Left };

// `noCachedFilesPlace` names the place in the message of a cache folder
// without cached files. The formatter is made with `context`, which must
// outlive it. With HistoryOrderOnOpen::Left, `historyOrder` stays 1 and the
// caller finds it with OpenedHistoryOrder when it needs it.
OpenOutcome OpenDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                         std::string_view noCachedFilesPlace, const Settings& settings,
                         const FormatContext& context, ProgressPort& progress,
                         HistoryOrderOnOpen historyOrder = HistoryOrderOnOpen::Found);

// A document opened only to be read (an export, a timeline): a visited-links
// file or global history is mapped rather than copied into memory of its
// own, and checked and indexed as OpenDocument does, with the same messages;
// a cookie file is converted from its mapping rather than from a copy.
// The cache, and a file that cannot be mapped, open by OpenDocument.
// Its history order is left (HistoryOrderOnOpen::Left).
struct ReadOnlyDocument {
  OpenedDocument opened;              // its image is empty when `mapping` holds the bytes
  std::optional<MappedFile> mapping;

  ByteSpan Image() const { return mapping ? mapping->Image() : opened.document.Image(); }
};

struct ReadOnlyOutcome {
  std::optional<ReadOnlyDocument> opened;  // nothing when the file did not open
  Messages messages;                       // to be shown in order, also when it opened
};

ReadOnlyOutcome OpenDocumentToRead(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                                   std::string_view noCachedFilesPlace, const Settings& settings,
                                   const FormatContext& context, ProgressPort& progress);

// The order of a global history's visits in its index as it was opened: +1
// oldest first, -1 newest first (also when it has no times).
int OpenedHistoryOrder(const ListDocument& document, const RowFormatter& formatter);

}  // namespace kemx
