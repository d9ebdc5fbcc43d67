#pragma once
// A file opened for reading that closes itself on every return path.
#include <cstdio>
#include <filesystem>
#include <memory>

namespace kemx {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a regular file; nothing for a folder, a FIFO, a device or a socket.
// The open itself never blocks, whatever the path names.
OpenFile OpenForReading(const std::filesystem::path& path);

}  // namespace kemx
