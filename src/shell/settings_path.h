#pragma once
// The settings-file rule of the command line, shared by kemx and kmxtz32.
#include <filesystem>
#include <string_view>

namespace kemx {

// The full path of ".\KMX.INI" against `currentDirectory`, unless the text
// after the FIRST "." of the command line is exactly "ini" (any case): then
// the command line names the file, taken unchanged when it holds a directory
// separator, else taken in the current directory.
std::filesystem::path SettingsPathFromCommandLine(std::string_view commandLine,
                                                  const std::filesystem::path& currentDirectory);

}  // namespace kemx
