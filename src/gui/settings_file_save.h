#pragma once
// Writing the settings file from the gui: a failure (a read-only folder, a
// full disk) is told to the user, who would otherwise lose the settings unawares.
#include <filesystem>

#include "shell/ini_file.h"
#include "shell/messages.h"

namespace kemx {

void SaveSettingsFile(const IniFile& ini, const std::filesystem::path& path, MessageSink& messages);

}  // namespace kemx
