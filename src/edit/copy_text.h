#pragma once
// Copy as text and save as text: the text table of the records, and for a
// copy also their clipboard forms in the kind's private format.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formats/row_formatter.h"
#include "document/record_index.h"
#include "edit/text_table.h"
#include "shell/messages.h"
#include "shell/text_sink.h"

namespace kemx {

struct CopiedRecords {
  std::string text;         // the table, code page 932 bytes
  std::vector<TableCellSpan> cells;  // the cells beyond ASCII in `text`
  std::string recordBlock;  // the ClipboardRecordBlock of the selected records
  const char* formatName;   // "CF_KEMCOOKIE" for cookies, else "CF_KMXVLCAGH"
};

// Nothing when no record is selected: the clipboard stays as it was.
std::optional<CopiedRecords> CopySelectedRecords(const RowFormatter& formatter, ByteSpan image,
                                                 const RecordIndex& index, uint32_t count);

struct TextSaveResult {
  bool created = false;  // the file was made: the folder setting follows it
  Messages messages;
};

// A text file written by `write`: `target` is replaced only after a complete
// write; a failed one is reported with the write-error message naming `fileTitle`.
TextSaveResult SaveTextFile(const std::filesystem::path& target, std::string_view fileTitle,
                            const std::function<bool(TextSink&)>& write);

// All records to `target`, which is replaced only after a complete write; no
// records give an empty file.
TextSaveResult SaveAsText(const std::filesystem::path& target, std::string_view fileTitle,
                          const RowFormatter& formatter, ByteSpan image, const RecordIndex& index, uint32_t count);

// The folder of a chosen file, with its final separator, as SATPath and CASPath hold it.
std::string FolderSetting(const std::filesystem::path& chosenFile);

}  // namespace kemx
