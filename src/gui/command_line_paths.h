#pragma once
// The folders and files named on kemx's command line.
#include <filesystem>
#include <span>
#include <vector>

namespace kemx {

// Every argument after the program's name, except a first one that names the
// settings file; a relative one is taken in the current directory. Qt has
// already taken its own options out.
std::vector<std::filesystem::path> CommandLinePaths(std::span<const char* const> arguments,
                                                    const std::filesystem::path& currentDirectory);

}  // namespace kemx
