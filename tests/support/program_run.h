#pragma once
// Runs a built program in a child process under conditions a shell cannot
// set up: an address-space limit, or a current folder that no longer exists.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kemx::test {

// AddressSanitizer reserves far more address space than any limit a test sets.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

struct ProgramConditions {
  std::filesystem::path workingDirectory;  // required
  bool removeWorkingDirectory = false;     // removed (it must be empty) after the child entered it
  uint64_t addressSpaceLimit = 0;          // bytes; 0 for none
};

struct ProgramRun {
  int exitCode = -1;     // -1 when the program did not exit normally (a signal, an abort)
  std::string err;       // standard error; standard output goes to /dev/null
};

// `arguments[0]` is the program's path.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const ProgramConditions& conditions);

}  // namespace kemx::test
