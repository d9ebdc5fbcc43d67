#pragma once
// The loaders' one way of reading a file: a regular file opened (as
// OpenForReading), its size found, its bytes read whole, its modification
// time taken from the open file. A read that ends before the size found, a
// read error or a file that shrank meanwhile, is reported, never taken for
// a shorter file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "shell/file_helpers.h"
#include "shell/open_file.h"

namespace kemx {

class FileForLoading {
 public:
  // Nothing when the path names no regular file that opens, or its size cannot be found.
  static std::optional<FileForLoading> Open(const std::filesystem::path& path);

  uint64_t Size() const { return size_; }

  // Fills `into` from the start of the file in pieces of `piece` bytes and
  // tells `afterPiece` the count read after each, so that a caller may work
  // on what is in while the rest is read. False on a short read.
  [[nodiscard]] bool ReadWhole(std::span<uint8_t> into, size_t piece = SIZE_MAX,
                               const std::function<void(size_t)>& afterPiece = {});
  // Where the last ReadWhole stopped.
  size_t BytesRead() const { return read_; }

  std::optional<FileTime> ModificationTime() const { return FileModificationTime(file_.get()); }

 private:
  FileForLoading(OpenFile file, uint64_t size) : file_(std::move(file)), size_(size) {}

  OpenFile file_;
  uint64_t size_;
  size_t read_ = 0;
};

}  // namespace kemx
