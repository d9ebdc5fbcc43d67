#pragma once
// The files of a profile folder that KEMX reads: those the desktop program
// opens as a profile and kemx-dump puts in a timeline of the whole profile.
#include <filesystem>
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

}  // namespace kemx
