#include "shell/usage_option.h"

#include <algorithm>
#include <string_view>

namespace kemx {

bool AsksForUsage(std::span<const char* const> arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](std::string_view argument) {
    return argument == "--help" || argument == "-h";
  });
}

}  // namespace kemx
