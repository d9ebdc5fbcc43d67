#include "shell/ordered_blocks.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace kemx {
namespace {

// The processors this process may run on: a narrower affinity (taskset, a container's cpuset)
// counts, not every processor of the machine.
unsigned ProcessorsToRunOn() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

unsigned WorkersFor(size_t blocks) {
  constexpr unsigned kMostWorkers = 8;
  return static_cast<unsigned>(std::min<size_t>({ProcessorsToRunOn(), kMostWorkers, blocks}));
}

}  // namespace kemx
