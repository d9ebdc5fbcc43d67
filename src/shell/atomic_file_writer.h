#pragma once
// Writes a file so that the old one survives any failure: the bytes go to a
// temporary file beside the target, which replaces the target only after a
// complete write. A symbolic link is written through to the file it names.
#include <filesystem>
#include <optional>
#include <string_view>

#include "shell/byte_reader.h"

namespace kemx {

class AtomicFileWriter {
 public:
  // Nothing when the temporary file cannot be created (missing or read-only
  // folder) or the target is there but not a regular file (a folder, a device).
  static std::optional<AtomicFileWriter> Create(const std::filesystem::path& target);

  AtomicFileWriter(AtomicFileWriter&& other) noexcept;
  AtomicFileWriter& operator=(AtomicFileWriter&&) = delete;
  ~AtomicFileWriter();  // removes the temporary file unless committed

  // False when not every byte was written; later writes then fail too.
  bool Write(ByteSpan bytes);
  bool Write(std::string_view bytes);

  // Flushes the data to disk and renames the temporary file over the target.
  bool Commit();

 private:
  AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int descriptor);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  bool failed_ = false;
};

// Creates (replaces) `path` with `bytes`; true only when every byte was written.
bool WriteWholeFile(const std::filesystem::path& path, ByteSpan bytes);

}  // namespace kemx
