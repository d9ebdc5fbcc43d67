#pragma once
// A double click in a cache window opens the cached file with the program
// the desktop associates with its type, never a program or script.
#include <cstdint>
#include <filesystem>

#include "docs/row_formatter.h"
#include "listwin/list_document.h"

namespace kemx {

// Opens the cached file of row `row` (its name is column 1), found in the
// folder of the cache index `indexPath`. False when nothing was handed to
// the desktop: no such row, no name, or a type that is not opened. What the
// desktop then does is not looked at.
bool OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath);

}  // namespace kemx
