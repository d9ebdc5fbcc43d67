#pragma once
// The files of a profile folder that KEMX reads, for a timeline of the
// whole profile.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/doc_kind.h"

namespace kemx {

struct ProfileFile {
  std::filesystem::path path;
  DocKind kind;
};

// GLOBAL.DAT, global_history.dat, VLINK4.DAT, COOKIES4.DAT and
// cache/DCACHE4.URL, in that order, those of them present; names matched
// without regard to case.
std::vector<ProfileFile> ProfileFilesIn(const std::filesystem::path& folder);

// The kind of a file named on its own: by the file name rule, or
// global_history.dat, the global history of the browser's later versions.
std::optional<DocKind> ProfileFileKind(std::string_view fileName);

}  // namespace kemx
