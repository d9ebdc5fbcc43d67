#include "window_list.h"

#include "document_opener.h"
#include "setting_path.h"
#include "shell/settings.h"
#include "window_list_entry.h"

namespace kemx {

void SaveWindowList(IniFile& ini, const std::vector<std::string>& docSpecs) {
  for (int number = kWindowListSize; number >= 1; --number) ini.Set(kSettingsSection, WindowListKey(number), "");
  int counter = 0;
  for (const std::string& spec : docSpecs) {
    if (counter == kWindowListSize) break;
    ini.Set(kSettingsSection, WindowListKey(++counter), spec);
  }
}

bool RestoreWindowListEntry(const IniFile& ini, int number, DocumentHost& host, MessageSink& sink,
                            const std::filesystem::path& currentDirectory) {
  const std::string value = ini.GetString(kSettingsSection, WindowListKey(number), "", kWindowListValueBuffer);
  const WindowListEntry entry = ParseWindowListEntry(value);
  if (entry.action == RestoreAction::Stop) return false;
  if (entry.action == RestoreAction::Open)
    LoadAndShow(host, sink, entry.kind, ResolveSettingPath(entry.path, currentDirectory), entry.path, entry.path);
  return true;
}

}  // namespace kemx
