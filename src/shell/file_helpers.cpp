/*
 * Finds sizes and modification times, reads small files whole into memory, and converts between
 * paths and UTF-8 text. Whole reading goes through FileForLoading, which in turn relies on the
 * size and time functions here. Failures come back as empty optionals, and the whole-file reader
 * adds messages for display.
 */
#include "shell/file_helpers.h"

#include <sys/stat.h>

#include <system_error>

#include "shell/message_texts.h"
#include "shell/file_for_loading.h"

namespace kemx {

std::optional<uint64_t> FileSizeOf(std::FILE* file) {
  const off_t position = ftello(file);
  if (position < 0 || fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
  const off_t end = ftello(file);
  // Restored before `end` is checked, so a failed query does not leave the caller at the end of
  // the file.
  fseeko(file, position, SEEK_SET);
  if (end < 0) return std::nullopt;
  return static_cast<uint64_t>(end);
}

std::optional<FileTime> FileModificationTime(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) return std::nullopt;
  return static_cast<FileTime>(status.st_mtime);
}

std::optional<FileTime> FileModificationTime(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return static_cast<FileTime>(status.st_mtime);
}

WholeFileResult ReadWholeFile(const std::filesystem::path& path, std::string_view currentTitle) {
  WholeFileResult result;
  std::optional<FileForLoading> file = FileForLoading::Open(path);
  if (!file) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, currentTitle));
    return result;
  }
  WholeFile whole;
  // One byte is added to the size below; at SIZE_MAX that sum would wrap to 0.
  if (file->Size() >= SIZE_MAX) {
    result.messages.push_back(FormatMessage(text::kOutOfMemory, ""));
    return result;
  }
  whole.bytes.assign(static_cast<size_t>(file->Size()) + 1, 0);
  // Settings and text files: one that shrank while read keeps what was there.
  static_cast<void>(file->ReadWhole(std::span(whole.bytes).first(static_cast<size_t>(file->Size()))));
  // Keeps the terminating zero right behind the bytes read: a 10-byte file that yields only 6
  // leaves 7 bytes, the last still zero from the assign.
  whole.bytes.resize(file->BytesRead() + 1);
  whole.modificationTime = file->ModificationTime();
  // A missing time is reported, but the bytes are still returned.
  if (!whole.modificationTime) result.messages.push_back(FormatMessage(text::kDeleted, currentTitle));
  result.file = std::move(whole);
  return result;
}

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path PathFromText(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::filesystem::path PathFromSetting(std::string_view text) {
  std::string native(text);
  for (char& c : native)
    if (c == '\\') c = '/';
  // The backslashes are already slashes here, so ".\X" arrives as "./X" and becomes "X".
  if (native.rfind("./", 0) == 0) native.erase(0, 2);
  std::error_code error;  // a removed current directory leaves the path relative
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (native.empty()) return error ? std::filesystem::path(".") : current;
  const std::filesystem::path path = PathFromText(native);
  return path.is_absolute() || error ? path : current / path;
}

}  // namespace kemx
