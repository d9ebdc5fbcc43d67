#pragma once
// The one way the programs are asked for their usage.
#include <span>

namespace kemx {

// Whether --help or -h is anywhere among `arguments` (the program's name left out).
bool AsksForUsage(std::span<const char* const> arguments);

}  // namespace kemx
