#pragma once
// The time zone tool's own texts.
namespace kemx::text {

inline constexpr const char* kTzCaption = "KMXTZ32 v.2";
inline constexpr const char* kTzAdded = "Time Zone Information added to %s";
inline constexpr const char* kTzWriteProblem = "Some problem writing to %s";
inline constexpr const char* kTzNotFound = "Couldn't find Time Zone Information!";

}  // namespace kemx::text
