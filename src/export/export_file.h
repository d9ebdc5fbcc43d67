#pragma once
// An export into a file, as the gui's export command writes it.
#include <filesystem>
#include <string>
#include <string_view>

#include "edit/copy_text.h"
#include "export/exporter.h"

namespace kemx {

// `target` is replaced only after a complete write; a failed write is
// reported with the write-error message naming `fileTitle`.
TextSaveResult ExportToFile(const std::filesystem::path& target, std::string_view fileTitle, ExportFormat format,
                            const ExportSource& source);

// The name proposed for an export of the document at `filePath`: its own
// name with the extension .csv.
std::string ExportProposal(const std::filesystem::path& filePath);

}  // namespace kemx
