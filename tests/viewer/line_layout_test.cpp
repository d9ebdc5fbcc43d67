#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/viewer_fakes.h"
#include "viewer/fit_line.h"
#include "viewer/line_table.h"

namespace kemx {
namespace {

// あいう in code page 932.
const std::string kAiu = "\x82\xA0\x82\xA2\x82\xA4";

class LineLayoutTest : public testing::Test {
 protected:
  test::FixedWidthMeasure font;
  LineMeasure measure{font, 6};
};

TEST_F(LineLayoutTest, FitLine) {
  const struct {
    const char* name;
    std::string text;
    int width;
    WordWrap wrap;
    size_t expected;
  } cases[] = {
      {"no width", "abc", 0, WordWrap::Yes, 0},
      {"stops at the line end", "abc\r\nd", 100, WordWrap::Yes, 3},
      {"starts at a line end", "\r\nabc", 100, WordWrap::Yes, 0},
      {"breaks before the last space", "hello world", 50, WordWrap::Yes, 5},
      {"without wrap cuts where the width ends", "hello world", 50, WordWrap::No, 8},
      {"breaks inside a long word", "abcdefghijkl", 30, WordWrap::Yes, 5},
      {"breaks before a tab", "a\tbcdef", 50, WordWrap::Yes, 1},
      {"never goes back into leading spaces", "   abcdef", 30, WordWrap::Yes, 5},
      {"keeps double-byte characters whole", kAiu, 30, WordWrap::Yes, 4},
      {"a double-byte character wider than half the width", kAiu, 3, WordWrap::No, 0},
      {"a lead byte before CR stands alone", "a\x82\r\n", 100, WordWrap::No, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitLine(measure, c.text, 0, c.width, c.wrap), c.expected) << c.name;
}

TEST_F(LineLayoutTest, LineStarts) {
  const struct {
    const char* name;
    std::string text;
    int wrapWidth;
    std::vector<size_t> starts;  // the end entry included
  } cases[] = {
      {"an empty text has one empty line", "", 100, {0, 1}},
      {"a text without a final line end ends with an empty line", "abc", 100, {0, 3, 4}},
      {"a final line end is followed by the empty last line", "abc\r\n", 100, {0, 5, 6}},
      {"three CR LF pairs make two empty lines", "a\r\n\r\n\r\nb", 100, {0, 3, 5, 7, 8, 9}},
      {"a bare LF ends a line", "a\nb", 100, {0, 2, 3, 4}},
      {"the next line starts with the space", "hello world", 50, {0, 5, 11, 12}},
      {"a long word is cut", "abcdefghijkl", 30, {0, 5, 10, 12, 13}},
      {"double-byte characters stay whole", kAiu, 30, {0, 4, 6, 7}},
      {"a window narrower than one character moves on by whole characters", "a" + kAiu, 1, {0, 1, 3, 5, 7, 8}},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    text.push_back('\0');
    const LineTable table = LayOutLines(measure, text, c.wrapWidth);
    EXPECT_EQ(table.starts, c.starts) << c.name;
    EXPECT_EQ(table.shown.size() + 1, table.starts.size()) << c.name;
  }
}

TEST_F(LineLayoutTest, ShownPartsLeaveOutLineEnds) {
  const std::string text("ab\r\n\r\ncd", 9);
  const LineTable table = LayOutLines(measure, text, 100);
  EXPECT_EQ(table.shown, (std::vector<size_t>{2, 0, 2, 0}));
  EXPECT_EQ(table.LineOf(3), 0);  // inside the line end
  EXPECT_EQ(table.LineOf(7), 2);
}

}  // namespace
}  // namespace kemx
