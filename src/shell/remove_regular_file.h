#pragma once
// Removes a file without ever taking a folder, a device or a FIFO with it.
#include <filesystem>

namespace kemx {

// True when `path` was a regular file and is gone, or when nothing was there.
// Anything else (a folder, a device, a FIFO, a symbolic link) stays: false.
bool RemoveRegularFile(const std::filesystem::path& path);

}  // namespace kemx
