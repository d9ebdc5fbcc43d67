#pragma once
// Writes a visited-links, global-history or cookie document back in the
// browser's format. The target is replaced only after a complete write.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/row_formatter.h"
#include "document/list_document.h"
#include "shell/file_helpers.h"
#include "shell/messages.h"
#include "shell/progress.h"

namespace kemx {

struct SaveRequest {
  std::filesystem::path target;  // CurrentPath
  std::string fileTitle;         // CurrentTitle, named by the write-error message
  SortKey fileOrderKey = 0;
  int historyOrder = 1;  // global history: +1 oldest first, -1 newest first
};

struct SaveResult {
  bool success = false;          // the window is no longer modified
  bool fileExists = true;        // the target exists after the save
  std::optional<FileTime> fileTime;
  std::optional<SortKey> sortKey;  // global history: the window now shows this order
  bool emptied = false;            // no records: the target was deleted
  Messages messages;
};

SaveResult SaveDocument(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                        ProgressPort& progress);

}  // namespace kemx
