#pragma once
// Whole-file helpers and the path queries of the long-file-name service.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/messages.h"

namespace kemx {

// Seconds since 1970-01-01 00:00 UTC.
using FileTime = int64_t;

// Length of an open file, found by seeking to its end; the position is put back.
std::optional<uint64_t> FileSizeOf(std::FILE* file);

// Modification time of an open file, from its status.
std::optional<FileTime> FileModificationTime(std::FILE* file);
std::optional<FileTime> FileModificationTime(const std::filesystem::path& path);

struct WholeFile {
  std::vector<uint8_t> bytes;  // the file and one terminating zero byte
  std::optional<FileTime> modificationTime;
};

struct WholeFileResult {
  std::optional<WholeFile> file;  // nothing on failure
  Messages messages;              // "%s を開けません" and the like, naming `currentTitle`
};

WholeFileResult ReadWholeFile(const std::filesystem::path& path, std::string_view currentTitle);

// Native path <-> the byte text shown in titles and messages (UTF-8 here).
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(std::string_view text);

}  // namespace kemx

namespace kemx {

// A path as the settings hold it: ".\X" is X in the current directory, and
// "\" stands for the platform's separator.
std::filesystem::path PathFromSetting(std::string_view text);

}  // namespace kemx
