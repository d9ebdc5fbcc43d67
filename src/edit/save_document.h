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
#include "shell/result.h"

namespace kemx {

struct SaveRequest {
  std::filesystem::path target;  // CurrentPath
  std::string fileTitle;         // CurrentTitle, named by the write-error message
  SortKey fileOrderKey = 0;
  int historyOrder = 1;  // global history: +1 oldest first, -1 newest first
};

// What a save left on disk: the window is no longer modified.
struct SavedFile {
  bool fileExists = true;  // the target exists after the save
  std::optional<FileTime> fileTime;
  bool emptied = false;  // no records: the target was deleted
};

struct SaveResult {
  Result<SavedFile> saved;         // WriteError naming the file title when it was not written
  std::optional<SortKey> sortKey;  // global history: the window now shows this order, saved or not
  Messages notices;                // shown before the error, also after a save

  // The notices, then the error's text.
  Messages AllMessages() const;
};

[[nodiscard]] SaveResult SaveDocument(ListDocument& document, const SaveRequest& request, const RowFormatter& formatter,
                        ProgressPort& progress);

}  // namespace kemx
