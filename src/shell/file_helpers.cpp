#include "shell/file_helpers.h"

#include <sys/stat.h>

#include <system_error>

#include "shell/message_texts.h"
#include "shell/open_file.h"

namespace kemx {

std::optional<uint64_t> FileSizeOf(std::FILE* file) {
  const off_t position = ftello(file);
  if (position < 0 || fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
  const off_t end = ftello(file);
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
  const OpenFile file = OpenForReading(path);
  if (!file) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, currentTitle));
    return result;
  }
  const std::optional<uint64_t> size = FileSizeOf(file.get());
  WholeFile whole;
  if (!size || *size >= SIZE_MAX) {
    result.messages.push_back(FormatMessage(text::kOutOfMemory, ""));
    return result;
  }
  whole.bytes.assign(static_cast<size_t>(*size) + 1, 0);
  const size_t read = std::fread(whole.bytes.data(), 1, static_cast<size_t>(*size), file.get());
  whole.bytes.resize(read + 1);  // a file that shrank while read keeps what was there
  whole.modificationTime = FileModificationTime(file.get());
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
  if (native.rfind("./", 0) == 0) native.erase(0, 2);
  std::error_code error;  // a removed current directory leaves the path relative
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (native.empty()) return error ? std::filesystem::path(".") : current;
  const std::filesystem::path path = PathFromText(native);
  return path.is_absolute() || error ? path : current / path;
}

}  // namespace kemx
