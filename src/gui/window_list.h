#pragma once
// Saving the list of open windows at close and reopening it at start.
#include <filesystem>
#include <string>
#include <vector>

#include "document_host.h"
#include "shell/ini_file.h"
#include "shell/messages.h"

namespace kemx {

// SvFile15 .. SvFile01 emptied, then one entry per document spec ("VL," + path),
// from the top of the window order down.
void SaveWindowList(IniFile& ini, const std::vector<std::string>& docSpecs);

// Reopens entry `number` (a relative path against `currentDirectory`); false
// when the entry ends the restore.
bool RestoreWindowListEntry(const IniFile& ini, int number, DocumentHost& host, MessageSink& sink,
                            const std::filesystem::path& currentDirectory);

}  // namespace kemx
