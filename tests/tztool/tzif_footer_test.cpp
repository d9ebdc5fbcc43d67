#include "tztool/tzif_footer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/time_tzif.h"

namespace kemx {
namespace {

using test::TzifCounts;
using test::TzifFile;

TEST(ReadTzifFooter, FooterAfterTheSixtyFourBitBlock) {
  for (char version : {'2', '3', '4'})
    EXPECT_EQ(ReadTzifFooter(TzifFile(version, "\nEST5EDT,M3.2.0,M11.1.0\n")), "EST5EDT,M3.2.0,M11.1.0") << version;
  EXPECT_EQ(ReadTzifFooter(TzifFile('2', "\n<+09>-9\n", TzifCounts{0, 0, 0, 0, 1, 4})), "<+09>-9");
}

TEST(ReadTzifFooter, JunkGivesNothing) {
  const std::vector<uint8_t> good = TzifFile('2', "\nJST-9\n");
  std::vector<uint8_t> truncated = good;
  truncated.pop_back();
  const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 44);
  std::vector<uint8_t> badSecondMagic = good;
  badSecondMagic[44 + test::TzifBlockSize(TzifCounts{}, 4)] = 'X';
  std::vector<uint8_t> hugeCounts = good;
  for (int i = 20; i < 44; ++i) hugeCounts[i] = 0xFF;
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not a zone file", {'h', 'e', 'l', 'l', 'o', '\n', 'J', 'S', 'T', '-', '9', '\n'}},
      {"version 1 has no footer", TzifFile('\0', "")},
      {"empty footer", TzifFile('2', "\n\n")},
      {"footer without its end", truncated},
      {"footer without its start", TzifFile('2', "JST-9\n")},
      {"zero byte in the footer", TzifFile('2', std::string("\nJST\0-9\n", 8))},
      {"second header damaged", badSecondMagic},
      {"counts beyond the file", hugeCounts},
      {"header only", headerOnly},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadTzifFooter(c.bytes)) << c.name;
}

}  // namespace
}  // namespace kemx
