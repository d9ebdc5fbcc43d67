// Work in blocks on a team of threads: the blocks arrive in order, each once,
// however the workers race; at most two blocks a worker are held; a stop or
// an exception ends the work and the team.
#include "shell/ordered_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

namespace kemx {
namespace {

struct Counts {
  std::atomic<size_t> made{0};
  std::atomic<size_t> taken{0};
  std::atomic<size_t> mostHeld{0};
};

// Makes a block of its items' numbers, slower for some blocks so that the workers overtake each other.
auto MakeNumbers(Counts& counts) {
  return [&counts](int, size_t first, size_t end, std::string& block) {
    const size_t held = ++counts.made - counts.taken;
    for (size_t seen = counts.mostHeld; held > seen && !counts.mostHeld.compare_exchange_weak(seen, held);) {
    }
    if (first % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    block.clear();
    for (size_t item = first; item < end; ++item) block += std::to_string(item) + ' ';
  };
}

std::string Numbers(size_t count) {
  std::string text;
  for (size_t item = 0; item < count; ++item) text += std::to_string(item) + ' ';
  return text;
}

TEST(OrderedBlocksTest, BlocksArriveInOrderWithinTheHeldBound) {
  for (const unsigned workers : {1u, 2u, 5u}) {
    for (const size_t items : {size_t{0}, size_t{1}, size_t{9}, size_t{10}, size_t{1001}}) {
      Counts counts;
      std::string text;
      EXPECT_TRUE(MakeBlocksInOrder<std::string>(items, 10, workers, [] { return 0; }, MakeNumbers(counts),
                                                 [&](const std::string& block) {
                                                   text += block;
                                                   ++counts.taken;
                                                   return true;
                                                 }));
      EXPECT_EQ(text, Numbers(items)) << workers << " workers, " << items << " items";
      EXPECT_LE(counts.mostHeld, 2 * workers);
    }
  }
}

TEST(OrderedBlocksTest, AStopFromTheTakerEndsTheWork) {
  Counts counts;
  size_t blocks = 0;
  EXPECT_FALSE(MakeBlocksInOrder<std::string>(100000, 10, 4, [] { return 0; }, MakeNumbers(counts),
                                              [&](const std::string&) {
                                                ++counts.taken;
                                                return ++blocks < 3;
                                              }));
  EXPECT_EQ(blocks, 3u);
  EXPECT_LE(counts.made, 3 + 2 * 4u);
}

TEST(OrderedBlocksTest, AnExceptionOfAWorkerOrOfTheTakerIsThrownToTheCaller) {
  for (const unsigned workers : {1u, 3u}) {
    EXPECT_THROW(MakeBlocksInOrder<std::string>(
                     1000, 10, workers, [] { return 0; },
                     [](int, size_t first, size_t, std::string&) {
                       if (first == 500) throw std::bad_alloc();
                     },
                     [](const std::string&) { return true; }),
                 std::bad_alloc);
    EXPECT_THROW(MakeBlocksInOrder<std::string>(
                     1000, 10, workers, [] { return 0; }, [](int, size_t, size_t, std::string&) {},
                     [&, taken = 0](const std::string&) mutable {
                       if (++taken == 20) throw std::runtime_error("refused");
                       return true;
                     }),
                 std::runtime_error);
  }
}

}  // namespace
}  // namespace kemx
