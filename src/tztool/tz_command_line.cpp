/*
 * Sorts the arguments into one of three actions, stopping at the first one that is wrong.
 */
#include "tztool/tz_command_line.h"

#include "shell/messages.h"
#include "shell/usage_option.h"
#include "tztool/tz_texts.h"

namespace kemx {

TzCommandLine ParseTzCommandLine(std::span<const char* const> arguments) {
  // Tested before the loop, so a wrong argument ahead of the help option cannot hide it.
  if (AsksForUsage(arguments)) return {TzCommandLine::Action::ShowUsage, {}, {}};
  TzCommandLine commandLine;
  // A flag of its own, since an empty argument also counts as one.
  bool haveSettingsArgument = false;
  for (const std::string_view argument : arguments) {
    if (argument.starts_with("-") && argument != "-") {
      return {TzCommandLine::Action::Refuse, {}, FormatMessage(text::kTzUnknownOption, argument)};
    }
    if (haveSettingsArgument) {
      return {TzCommandLine::Action::Refuse, {}, FormatMessage(text::kTzSecondSettingsFile, argument)};
    }
    commandLine.settingsArgument = argument;
    haveSettingsArgument = true;
  }
  return commandLine;
}

}  // namespace kemx
