#include "shell/remove_regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kemx {

bool RemoveRegularFile(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (!S_ISREG(status.st_mode)) return false;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace kemx
