/*
 * Opens a file together with its size and reads it in pieces into the caller's buffer, counting
 * what arrived.
 */
#include "shell/file_for_loading.h"

#include <algorithm>
#include <cstdio>

namespace kemx {

std::optional<FileForLoading> FileForLoading::Open(const std::filesystem::path& path) {
  OpenFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  const std::optional<uint64_t> size = FileSizeOf(file.get());
  if (!size) return std::nullopt;
  return FileForLoading(std::move(file), *size);
}

bool FileForLoading::ReadWhole(std::span<uint8_t> into, size_t piece, const std::function<void(size_t)>& afterPiece) {
  read_ = 0;
  while (read_ < into.size()) {
    // fread returning 0 means the end of the file or a read error; either leaves read_ short of
    // the buffer.
    const size_t got = std::fread(into.data() + read_, 1, std::min(piece, into.size() - read_), file_.get());
    if (got == 0) break;
    read_ += got;
    if (afterPiece) afterPiece(read_);
  }
  return read_ == into.size();
}

}  // namespace kemx
