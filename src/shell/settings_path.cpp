#include "shell/settings_path.h"

#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

bool HasSeparator(std::string_view text) {
  return text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos;
}

}  // namespace

bool NamesSettingsFile(std::string_view argument) {
  const size_t dot = argument.find('.');
  return dot != std::string_view::npos && EqualsIgnoringAsciiCase(argument.substr(dot + 1), "ini");
}

std::filesystem::path SettingsPathFromCommandLine(std::string_view commandLine,
                                                  const std::filesystem::path& currentDirectory) {
  if (!NamesSettingsFile(commandLine)) return currentDirectory / "KMX.INI";
  if (HasSeparator(commandLine)) return PathFromText(commandLine);
  return currentDirectory / PathFromText(commandLine);
}

}  // namespace kemx
