#include "formats/cookies/text_sort_order.h"

#include <gtest/gtest.h>

#include "formats/byte_compare.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace kemx {
namespace {

std::vector<uint32_t> ComparisonOrder(const std::vector<std::string_view>& texts) {
  std::vector<uint32_t> order(texts.size());
  std::iota(order.begin(), order.end(), uint32_t{0});
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return CompareTextsIgnoringAsciiCase(texts[a], texts[b]) < 0;
  });
  return order;
}

TEST(TextSortOrder, IsTheComparisonOrder) {
  // Prefixes of each other, zero and high bytes where padding would sit,
  // texts ending on a word's edge, and shared beginnings of many words.
  const std::string shared(40, 'x');
  const std::vector<std::string> cases = {"", std::string(1, '\0'), std::string(2, '\0'), "a", std::string("a\0", 2),
                                          std::string("a\0b", 3), "a\xFF", "abcdefgh", "abcdefg", "abcdefghi",
                                          std::string("abcdefgh\0", 9), shared, shared + "a", shared + " ",
                                          shared + std::string(1, '\0'), " com  example  site1", " com  example  site10",
                                          " com  example  site2", " net  example  site1",
                                          // Letters as lower case, ties by bytes; "_" and "`" lie between the cases.
                                          " com  Example", " com  example", " COM  example", " com  exaMple  site1",
                                          "_", "`", "@", "[", "A", "Z", "z", "{", "ABCDEFGHI", "ABCDEFGH", "abcdefghi",
                                          "ABCDEFGHi"};
  const std::vector<std::string_view> texts(cases.begin(), cases.end());
  EXPECT_EQ(TextSortOrder(texts), ComparisonOrder(texts));
}

// Every other round repeats texts: equal ones come out side by side, in the
// order they were given.
TEST(TextSortOrder, MatchesTheComparisonOnRandomTexts) {
  std::mt19937 rng(20261225);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> owned;
    std::set<std::string> distinct;
    const int count = std::uniform_int_distribution<int>(0, 300)(rng);
    while (static_cast<int>(owned.size()) < count) {
      // Few letters and lengths around the word size, so that texts share beginnings.
      std::string text(static_cast<size_t>(std::uniform_int_distribution<int>(0, 26)(rng)), ' ');
      for (char& c : text) c = "\0 aAZz_\x7F\x80\xC1\xFF"[std::uniform_int_distribution<int>(0, 10)(rng)];
      if (distinct.insert(text).second || round % 2) owned.push_back(text);
      if (round % 2 && !owned.empty() && rng() % 3 == 0) owned.push_back(owned[rng() % owned.size()]);
    }
    std::vector<std::string_view> texts(owned.begin(), owned.end());
    std::shuffle(texts.begin(), texts.end(), rng);
    ASSERT_EQ(TextSortOrder(texts), ComparisonOrder(texts)) << "round " << round;
  }
}

}  // namespace
}  // namespace kemx
