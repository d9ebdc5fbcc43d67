/*
 * Holds the wording that the command line parser and the settings writer put into their results,
 * with the caption and usage beside it.
 */
#pragma once
// The time zone tool's own texts.
namespace kemx::text {

inline constexpr const char* kTzCaption = "KMXTZ32 v.2";
// FormatMessage puts the settings path in place of %s.
inline constexpr const char* kTzAdded = "Time Zone Information added to %s";
inline constexpr const char* kTzWriteProblem = "Some problem writing to %s";
// Goes into the outcome as it stands, without FormatMessage.
inline constexpr const char* kTzNotFound = "Couldn't find Time Zone Information!";

inline constexpr const char* kTzUnknownOption = "unknown option %s";
inline constexpr const char* kTzSecondSettingsFile = "more than one settings file: %s";
// The exit statuses 0 and 1 repeat those that WriteTimeZoneSection returns, so both must change
// together.
inline constexpr const char* kTzUsage =
    "usage: kmxtz32 [SETTINGS-FILE]\n"
    "Writes the system's time zone rules (from TZ when set, else /etc/localtime) into\n"
    "section TZ of KEMX's settings file, where kemx reads them at start.\n"
    "SETTINGS-FILE is used when the text after its first \".\" is \"ini\" (any case):\n"
    "as given when it holds a / or \\, else in the current folder. Otherwise, and\n"
    "without it, the file is KMX.INI in the current folder.\n"
    "  -h, --help  print this usage and change nothing\n"
    "Exit status: 0 written, 1 nothing written (no time zone found, a write failed,\n"
    "out of memory), 2 a wrong command line.\n";

}  // namespace kemx::text
