#pragma once
// A double click in a cache window opens the cached body with the program
// the desktop associates with its type, through a private copy named by the
// type its content confirms, and only for types that are shown, never run.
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

// Opens the body of row `row` of the cache window of `indexPath`. No such
// row, or a name that would reach outside the cache folder, does nothing; a
// body not confirmed as a shown type, or that no program takes, is reported.
// The private copies are removed when the program ends.
void OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath, const DesktopOpener& open, MessageSink& sink);

}  // namespace kemx
