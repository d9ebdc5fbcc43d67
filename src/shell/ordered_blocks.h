#pragma once
// Long work over many items (the rows of an export, a table, a timeline)
// done a block of items at a time by a team of threads, the blocks handed to
// the calling thread in their order: what it receives is what one thread
// would have made. Each worker keeps state of its own (its buffers, and the
// thread-local caches of the dates it formats); at most two blocks a worker
// are held at once, so memory stays bounded however many items there are.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace kemx {

// The workers a job of `blocks` blocks gets: one per processor the process may run on, at most
// eight (four already gave most of the gain measured, and each worker holds blocks of its own),
// and never more than the blocks.
unsigned WorkersFor(size_t blocks);

// Calls `make(state, first, end, block)` for the items [first, end) of each block of `blockSize`
// items, on worker threads each holding a state made by `newState()`; `make` refills a block
// that may hold an earlier block's contents. `take(block)` is called on the calling thread for
// each block in order; false stops the work. With `workers` 0 the machine's count is used; with
// one worker, or when no thread can be started, everything runs on the calling thread. An
// exception of `make` or `take` stops the work and is thrown again here. False when `take` said
// stop.
template <typename Block, typename NewState, typename Make, typename Take>
bool MakeBlocksInOrder(size_t items, size_t blockSize, unsigned workers, NewState newState, Make make, Take take) {
  const size_t blocks = (items + blockSize - 1) / blockSize;
  const auto itemsOf = [&](size_t block) {
    return std::pair{block * blockSize, std::min(items, (block + 1) * blockSize)};
  };
  if (workers == 0) workers = WorkersFor(blocks);
  workers = static_cast<unsigned>(std::min<size_t>(workers, blocks));
  if (workers <= 1) {
    auto state = newState();
    Block block{};
    for (size_t number = 0; number < blocks; ++number) {
      const auto [first, end] = itemsOf(number);
      make(state, first, end, block);
      if (!take(block)) return false;
    }
    return true;
  }

  const size_t slots = 2 * size_t{workers};
  // Each slot on cache lines of its own: workers fill neighbouring slots at once, and a block's
  // own bookkeeping (a string's size, written at every append) must not share a line with the
  // block another worker fills.
  struct alignas(64) Slot {
    Block block;
  };
  std::vector<Slot> held(slots);
  std::vector<char> ready(slots, 0);
  // Each side is woken only when it can go on: the taker when the block it waits for is made, a
  // worker when a slot is freed. Waking every thread at each block cost some 10 µs a block.
  std::mutex mutex;
  std::condition_variable blockMade;
  std::condition_variable slotFreed;
  size_t next = 0;   // the next block a worker starts
  size_t taken = 0;  // blocks handed over
  bool stop = false;
  std::exception_ptr failure;
  const auto fail = [&](std::exception_ptr error) {
    const std::lock_guard lock(mutex);
    if (!failure) failure = error;
    stop = true;
    blockMade.notify_all();
    slotFreed.notify_all();
  };
  const auto work = [&] {
    try {
      auto state = newState();
      std::unique_lock lock(mutex);
      for (;;) {
        slotFreed.wait(lock, [&] { return stop || next >= blocks || next < taken + slots; });
        if (stop || next >= blocks) return;
        const size_t number = next++;
        lock.unlock();
        const auto [first, end] = itemsOf(number);
        make(state, first, end, held[number % slots].block);
        lock.lock();
        ready[number % slots] = 1;
        if (number == taken) blockMade.notify_one();
      }
    } catch (...) {
      fail(std::current_exception());
    }
  };

  std::vector<std::thread> team;
  team.reserve(workers);
  const auto joinTeam = [&] {
    {
      const std::lock_guard lock(mutex);
      stop = stop || taken < blocks;
      slotFreed.notify_all();
    }
    for (std::thread& thread : team) thread.join();
  };
  for (unsigned number = 0; number < workers; ++number) {
    try {
      team.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the threads started do the work
    }
  }
  if (team.empty()) return MakeBlocksInOrder<Block>(items, blockSize, 1, newState, make, take);

  bool kept = true;
  try {
    std::unique_lock lock(mutex);
    while (taken < blocks) {
      blockMade.wait(lock, [&] { return stop || ready[taken % slots]; });
      if (stop) break;
      lock.unlock();
      kept = take(held[taken % slots].block);
      lock.lock();
      ready[taken % slots] = 0;
      ++taken;
      slotFreed.notify_one();
      if (!kept) break;
    }
  } catch (...) {
    fail(std::current_exception());
  }
  joinTeam();
  if (failure) std::rethrow_exception(failure);
  return kept;
}

}  // namespace kemx
