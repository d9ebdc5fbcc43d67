#include "command_line_paths.h"

#include "shell/file_helpers.h"
#include "shell/settings_path.h"

namespace kemx {

std::vector<std::filesystem::path> CommandLinePaths(std::span<const char* const> arguments,
                                                    const std::filesystem::path& currentDirectory) {
  if (!arguments.empty() && NamesSettingsFile(arguments.front())) arguments = arguments.subspan(1);
  std::vector<std::filesystem::path> paths;
  for (const char* argument : arguments) paths.push_back(currentDirectory / PathFromText(argument));
  return paths;
}

}  // namespace kemx
