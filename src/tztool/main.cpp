// kmxtz32 [settings-file]: writes the system's time zone rules into section
// "TZ" of KEMX's settings file. The outcome goes to standard output (written)
// or standard error (a warning) as one line, "KMXTZ32 v.2: " and the message.
// --help prints the usage; a wrong command line is refused before anything is read.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "shell/message_texts.h"
#include "shell/settings_path.h"
#include "tztool/system_time_zone.h"
#include "tztool/time_zone_writer.h"
#include "tztool/tz_command_line.h"
#include "tztool/tz_texts.h"

namespace {

constexpr int kExitUsage = 2;

int Run(int argc, char** argv) {
  using namespace kemx;
  const TzCommandLine commandLine = ParseTzCommandLine(std::span<const char* const>(argv + 1, argc - 1));
  if (commandLine.action == TzCommandLine::Action::ShowUsage) {
    std::cout << text::kTzUsage << std::flush;
    return 0;
  }
  if (commandLine.action == TzCommandLine::Action::Refuse) {
    std::cerr << "kmxtz32: " << commandLine.problem << "\n" << text::kTzUsage << std::flush;
    return kExitUsage;
  }

  TimeZoneSources sources;
  if (const char* tz = std::getenv("TZ")) sources.tzVariable = std::string_view(tz);
  const std::optional<WindowsTimeZone> zone = SystemTimeZone(sources);

  std::error_code error;
  const std::filesystem::path currentDirectory = std::filesystem::current_path(error);
  const std::filesystem::path settingsPath = std::filesystem::absolute(
      SettingsPathFromCommandLine(commandLine.settingsArgument, currentDirectory), error);

  const TzToolOutcome outcome = WriteTimeZoneSection(zone, settingsPath);
  std::ostream& stream = outcome.severity == TzToolOutcome::Severity::Information ? std::cout : std::cerr;
  stream << text::kTzCaption << ": " << outcome.text << std::endl;
  return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // The one place where running out of memory, anywhere in a run, is caught.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: %s\n", kemx::text::kTzCaption, kemx::text::kOutOfMemory);  // allocates nothing
    return 1;
  }
}
