#pragma once
// Recognising a cached file's type from its name and its first bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "shell/byte_reader.h"

namespace kemx {

struct FileTypeEntry {
  std::string_view name;  // at most 3 characters
  uint16_t check;         // top four bits the test, low byte the signature
};

inline constexpr std::array<FileTypeEntry, 39> FileTypeTable{{
    {"HTM", 0x5000}, {"GIF", 0x1000}, {"JPG", 0x3000}, {"ZIP", 0x1001}, {"PNG", 0x1002},
    {"MID", 0x1003}, {"DOC", 0x1004}, {"RTF", 0x1005}, {"PDF", 0x1006}, {"RM", 0x1007},
    {"RAM", 0x1008}, {"AU", 0x1009},  {"SQZ", 0x100A}, {"RAM", 0x100D}, {"EXE", 0x2000},
    {"BMP", 0x2001}, {"GZ", 0x2002},  {"ARJ", 0x2003}, {"WAV", 0x400B}, {"RMI", 0x400C},
    {"TXT", 0x6000}, {"JPE", 0x3000}, {"RA", 0x1007},  {"DLL", 0x2000}, {"TGZ", 0x2002},
    {"ASC", 0x6000}, {"BAT", 0x6000}, {"C", 0x6000},   {"H", 0x6000},   {"INI", 0x6000},
    {"PAS", 0x6000}, {"HLP", 0x7000}, {"PCX", 0x7000}, {"RAR", 0x7000}, {"MOD", 0x7000},
    {"669", 0x7000}, {"IT", 0x7000},  {"S3M", 0x7000}, {"MP3", 0x7000},
}};

// Entries 0 to 19 are the ones tried when a file's own type is not confirmed.
inline constexpr size_t kGuessedFileTypes = 20;

// Whether the first bytes of a file pass the content test of `check`.
bool CheckFileSignature(ByteSpan head, uint16_t check);

// The table name that the content confirms for a file of type `type` (its
// extension, compared without regard to case): the type's own entry when its
// test matches, else the first of entries 0 to 19 that matches. Nothing when
// none does, or when fewer than 4 bytes could be read.
std::optional<std::string_view> ConfirmedFileType(std::string_view type, ByteSpan head);

// How many bytes of a cached file the type check reads.
inline constexpr size_t kFileHeadSize = 512;

// Reads up to buffer.size() bytes from the start of a file; nothing when it
// cannot be opened.
std::optional<size_t> ReadFileHead(const std::filesystem::path& path, std::span<uint8_t> buffer);

}  // namespace kemx
