#include "shell/mapped_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

#include "shell/open_file.h"

namespace kemx {
namespace {

// Reads `count` bytes at `offset` whole; false on a read error or a file that ends sooner.
bool ReadAt(int descriptor, uint8_t* into, size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t got = pread(descriptor, into, count, offset);
    if (got <= 0) return false;
    into += got;
    count -= static_cast<size_t>(got);
    offset += got;
  }
  return true;
}

}  // namespace

// The file's whole pages are mapped over the start of an anonymous
// reservation one page longer; its last part page is copied into the
// reservation instead, so the zero after the file's bytes is memory of our
// own that no other program's write to the file can change.
std::optional<MappedFile> MappedFile::Map(const std::filesystem::path& path) {
  const OpenFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  const std::optional<uint64_t> fileSize = FileSizeOf(file.get());
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (!fileSize || pageSize <= 0 || *fileSize > SIZE_MAX / 2) return std::nullopt;
  const size_t page = static_cast<size_t>(pageSize);
  const size_t size = static_cast<size_t>(*fileSize);
  const size_t wholePages = size / page * page;
  const size_t length = wholePages + page;
  const int descriptor = fileno(file.get());

  void* reserved = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) return std::nullopt;
  uint8_t* base = static_cast<uint8_t*>(reserved);
  const bool mapped =
      wholePages == 0 ||
      mmap(base, wholePages, PROT_READ, MAP_PRIVATE | MAP_FIXED, descriptor, 0) != MAP_FAILED;
  if (!mapped || !ReadAt(descriptor, base + wholePages, size - wholePages, static_cast<off_t>(wholePages)) ||
      mprotect(base + wholePages, page, PROT_READ) != 0) {
    munmap(base, length);
    return std::nullopt;
  }
  if (wholePages > 0) madvise(base, wholePages, MADV_SEQUENTIAL);
  return MappedFile(base, size, length, FileModificationTime(file.get()));
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      length_(std::exchange(other.length_, 0)),
      modificationTime_(other.modificationTime_) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    if (base_) munmap(const_cast<uint8_t*>(base_), length_);
    base_ = std::exchange(other.base_, nullptr);
    size_ = std::exchange(other.size_, 0);
    length_ = std::exchange(other.length_, 0);
    modificationTime_ = other.modificationTime_;
  }
  return *this;
}

MappedFile::~MappedFile() {
  if (base_) munmap(const_cast<uint8_t*>(base_), length_);
}

}  // namespace kemx
