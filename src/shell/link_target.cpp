/*
 * Walks a chain of symbolic links one step at a time with lstat, so the status returned belongs to
 * the last entry itself and not to a link.
 */
#include "shell/link_target.h"

#include <cerrno>
#include <system_error>

namespace kemx {
namespace {

// The kernel's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;

}  // namespace

std::optional<LinkTarget> FollowLinks(const std::filesystem::path& path) {
  LinkTarget target{path};
  // 41 rounds: 40 links may be followed, and the last round still examines where the fortieth led.
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (lstat(target.path.c_str(), &target.status) != 0) {
      if (errno != ENOENT) return std::nullopt;
      target.status = {};
      target.kind = TargetKind::Missing;
      return target;
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.kind = S_ISREG(target.status.st_mode) ? TargetKind::Regular : TargetKind::Other;
      return target;
    }
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(target.path, error);
    if (error) return std::nullopt;
    // A relative link counts from its own folder: /a/b naming ../c gives /a/../c.
    target.path = next.is_absolute() ? next : target.path.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace kemx
