#pragma once
// A double click in a cache window opens the cached file with the program
// the desktop associates with its type, never a program or script.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "formats/row_formatter.h"
#include "document/list_document.h"
#include "shell/messages.h"

namespace kemx {

// Hands a file to a program of the desktop; false when none takes it.
using DesktopOpener = std::function<bool(const std::filesystem::path& file)>;

// The desktop's association of the file's type.
bool OpenWithDesktop(const std::filesystem::path& file);

// Opens the cached file of row `row` (its name is column 1), found in the
// folder of the cache index `indexPath`. No such row, no name or a type that
// is not opened does nothing; a file that no program takes is reported.
void OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath, const DesktopOpener& open, MessageSink& sink);

}  // namespace kemx
