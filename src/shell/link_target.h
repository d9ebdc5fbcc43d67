#pragma once
// Where a path ends after its symbolic links: saves go through a link to the
// file it names, so that the link stays a link.
#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace kemx {

enum class TargetKind { Missing, Regular, Other };

struct LinkTarget {
  std::filesystem::path path;  // the end of the chain, no link
  TargetKind kind = TargetKind::Missing;
  struct stat status {};  // of `path`; zero when missing
};

// A dangling link ends at the missing file it names. Nothing for a loop, an
// unreadable link, or a path that cannot be examined.
std::optional<LinkTarget> FollowLinks(const std::filesystem::path& path);

}  // namespace kemx
