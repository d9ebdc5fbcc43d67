#include "shell/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kemx {

OpenFile OpenForReading(const std::filesystem::path& path) {
  // Without O_NONBLOCK opening a FIFO waits for a writer, possibly for ever.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  const int flags = fcntl(descriptor, F_GETFL);
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (!regular || flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(descriptor);
    return nullptr;
  }
  std::FILE* file = fdopen(descriptor, "rb");
  if (!file) close(descriptor);
  return OpenFile(file);
}

}  // namespace kemx
