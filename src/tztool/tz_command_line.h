#pragma once
// What a run of kmxtz32 is asked to do: its command line is one settings-file
// argument or none, and an argument that begins with "-" (but "-" alone) is an option.
#include <span>
#include <string>
#include <string_view>

namespace kemx {

struct TzCommandLine {
  enum class Action { WriteZone, ShowUsage, Refuse };
  Action action = Action::WriteZone;
  std::string_view settingsArgument;  // WriteZone: as given, empty for the default file
  std::string problem;                // Refuse: what is wrong, for the user
};

// The usage asked for anywhere wins; otherwise the first unknown option, or a
// second settings file, refuses the run.
TzCommandLine ParseTzCommandLine(std::span<const char* const> arguments);

}  // namespace kemx
