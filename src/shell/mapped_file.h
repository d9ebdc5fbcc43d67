#pragma once
// A regular file mapped read-only, for readers that only look at its bytes:
// the page cache's pages are used as they are, with no copy into fresh
// memory. The bytes end with one zero byte, as a loaded image does. A file
// cut shorter by another program while it is mapped raises SIGBUS when a
// byte past its new end is read: a program that maps must handle it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "shell/byte_reader.h"
#include "shell/file_helpers.h"

namespace kemx {

class MappedFile {
 public:
  // Nothing when `path` names no regular file that opens, or the system
  // refuses to map it (the caller reads it then, and words the failure).
  static std::optional<MappedFile> Map(const std::filesystem::path& path);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // The file's bytes, without the zero byte after them.
  ByteSpan Bytes() const { return ByteSpan(base_, size_); }
  // The file's bytes and the zero byte.
  ByteSpan Image() const { return ByteSpan(base_, size_ + 1); }
  // Nothing when the open file's status could not be read.
  std::optional<FileTime> ModificationTime() const { return modificationTime_; }

 private:
  MappedFile(const uint8_t* base, size_t size, size_t length, std::optional<FileTime> modificationTime)
      : base_(base), size_(size), length_(length), modificationTime_(modificationTime) {}

  const uint8_t* base_ = nullptr;
  size_t size_ = 0;
  size_t length_ = 0;  // of the whole reservation
  std::optional<FileTime> modificationTime_;
};

}  // namespace kemx
