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

inline OpenFile OpenForReading(const std::filesystem::path& path) { return OpenFile(std::fopen(path.c_str(), "rb")); }

}  // namespace kemx
