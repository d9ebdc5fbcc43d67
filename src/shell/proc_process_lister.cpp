#include "shell/proc_process_lister.h"

#include <string_view>
#include <system_error>

#include "shell/ascii_case.h"
#include "shell/open_file.h"

namespace kemx {
namespace {

bool IsProcessId(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c < '0' || c > '9') return false;
  return true;
}

// The part after the last '/' or '\\': argv[0] of a wine program is a Windows path.
std::string LastPathPart(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string FirstArgument(const std::filesystem::path& cmdline) {
  const OpenFile file = OpenForReading(cmdline);
  std::string argument;
  if (!file) return argument;
  for (int c = std::getc(file.get()); c != EOF && c != '\0'; c = std::getc(file.get()))
    argument.push_back(static_cast<char>(c));
  return argument;
}

}  // namespace

std::vector<std::string> ProcProcessLister::ProgramFileNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(procRoot_, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path process = it->path();
    if (!IsProcessId(process.filename().string())) continue;
    std::error_code linkError;
    const std::string exeName = std::filesystem::read_symlink(process / "exe", linkError).filename().string();
    if (!linkError && !exeName.empty()) names.push_back(exeName);
    // Another user's program hides its exe but not its arguments; a wine
    // program's own name is only in them.
    if (linkError || exeName.empty() || EqualsIgnoringAsciiCase(exeName.substr(0, 4), "wine")) {
      const std::string argumentName = LastPathPart(FirstArgument(process / "cmdline"));
      if (!argumentName.empty()) names.push_back(argumentName);
    }
  }
  return names;
}

}  // namespace kemx
