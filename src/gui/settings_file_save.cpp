/*
 * Saves the settings and, if that fails, shows a write error naming the path.
 */
#include "settings_file_save.h"

#include "shell/file_helpers.h"
#include "shell/result.h"

namespace kemx {

void SaveSettingsFile(const IniFile& ini, const std::filesystem::path& path, MessageSink& messages) {
  if (!ini.Save(path)) messages.Show(ErrorText(Error{ErrorCode::WriteError, {PathText(path)}}));
}

}  // namespace kemx
