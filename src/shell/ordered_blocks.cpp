#include "shell/ordered_blocks.h"

namespace kemx {

unsigned WorkersFor(size_t blocks) {
  constexpr unsigned kMostWorkers = 8;
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<size_t>({processors, kMostWorkers, blocks}));
}

}  // namespace kemx
