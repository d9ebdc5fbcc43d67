#include "export/csv_cell.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

// Cells are looked at eight bytes at a time: each byte that asks for quotes,
// at each place of a text longer than two words, and bytes near them that do not.
TEST(CsvCellTest, QuotedWhereverACommaAQuoteOrALineEndIs) {
  const std::string plain = "abcdefghijklmnopq";
  for (const char special : {',', '"', '\r', '\n'}) {
    for (size_t at = 0; at < plain.size(); ++at) {
      std::string text = plain;
      text[at] = special;
      std::string expected = text;
      if (special == '"') expected.insert(at, 1, '"');
      std::string out;
      AppendCsvCell(text, out);
      EXPECT_EQ(out, '"' + expected + '"') << int(special) << " at " << at;
    }
  }
  std::string out;
  AppendCsvCell(plain + "\t;+-/\x0B\x0C\x2B\x2D\x5C\xAC\xA2!#\x8A\x8D", out);
  EXPECT_EQ(out, plain + "\t;+-/\x0B\x0C\x2B\x2D\x5C\xAC\xA2!#\x8A\x8D");
  out.clear();
  AppendCsvCell("\"\"a\"", out);
  EXPECT_EQ(out, "\"\"\"\"\"a\"\"\"");
}

}  // namespace
}  // namespace kemx
