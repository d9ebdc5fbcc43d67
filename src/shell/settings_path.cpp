#include "shell/settings_path.h"

#include <algorithm>
#include <cctype>

#include "shell/file_helpers.h"

namespace kemx {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool HasSeparator(std::string_view text) {
  return text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos;
}

}  // namespace

std::filesystem::path SettingsPathFromCommandLine(std::string_view commandLine,
                                                  const std::filesystem::path& currentDirectory) {
  const size_t dot = commandLine.find('.');
  if (dot == std::string_view::npos || !EqualsIgnoringCase(commandLine.substr(dot + 1), "ini"))
    return currentDirectory / "KMX.INI";
  if (HasSeparator(commandLine)) return PathFromText(commandLine);
  return currentDirectory / PathFromText(commandLine);
}

}  // namespace kemx
