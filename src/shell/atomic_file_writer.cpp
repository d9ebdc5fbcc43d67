#include "shell/atomic_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/link_target.h"

namespace kemx {

std::optional<AtomicFileWriter> AtomicFileWriter::Create(const std::filesystem::path& target) {
  const std::optional<LinkTarget> file = FollowLinks(target);
  // A folder, a device or a FIFO is never replaced by a regular file.
  if (!file || file->kind == TargetKind::Other) return std::nullopt;
  std::filesystem::path temporary = file->path;
  temporary += ".kemx-XXXXXX";
  std::string pattern = temporary.string();
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) return std::nullopt;
  if (file->kind == TargetKind::Regular) {
    // The replaced file's owner and group where we may set them (EPERM for a
    // file not ours: the copy becomes ours, as before). Before the mode: a
    // change of owner clears the set-id bits.
    (void)fchown(descriptor, file->status.st_uid, file->status.st_gid);
    fchmod(descriptor, file->status.st_mode & 07777);
  } else {
    fchmod(descriptor, 0644);
  }
  return AtomicFileWriter(file->path, pattern, descriptor);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      descriptor_(other.descriptor_),
      failed_(other.failed_) {
  other.descriptor_ = -1;
  other.temporary_.clear();
}

AtomicFileWriter::~AtomicFileWriter() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!temporary_.empty()) std::remove(temporary_.c_str());
}

bool AtomicFileWriter::Write(ByteSpan bytes) {
  if (failed_ || descriptor_ < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t result = write(descriptor_, bytes.data() + done, bytes.size() - done);
    if (result <= 0) {
      failed_ = true;
      return false;
    }
    done += static_cast<size_t>(result);
  }
  return true;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  return Write(ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool AtomicFileWriter::Commit() {
  if (failed_ || descriptor_ < 0) return false;
  const bool flushed = fsync(descriptor_) == 0;
  const bool closed = close(descriptor_) == 0;
  descriptor_ = -1;
  if (!flushed || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  temporary_.clear();
  return true;
}

bool WriteWholeFile(const std::filesystem::path& path, ByteSpan bytes) {
  std::optional<AtomicFileWriter> writer = AtomicFileWriter::Create(path);
  return writer && writer->Write(bytes) && writer->Commit();
}

}  // namespace kemx
