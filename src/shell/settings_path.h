#pragma once
// The settings-file rule of the command line, shared by kemx and kmxtz32.
#include <filesystem>
#include <string_view>

namespace kemx {

// Whether an argument names the settings file: the text after its FIRST "."
// is exactly "ini" (any case).
bool NamesSettingsFile(std::string_view argument);

// The full path of ".\KMX.INI" against `currentDirectory`, unless the
// command line names the settings file: then it is taken unchanged when it
// holds a directory separator, else taken in the current directory.
std::filesystem::path SettingsPathFromCommandLine(std::string_view commandLine,
                                                  const std::filesystem::path& currentDirectory);

}  // namespace kemx
