/*
 * Checks the file names and the filter that the save commands propose. The functions work on the
 * text of a path alone, so none of the files named here has to exist.
 */
#include "listwin/list_command_names.h"

#include <gtest/gtest.h>

namespace kemx {
namespace {

TEST(ListCommandNames, SaveAsTextProposal) {
  struct Case {
    const char* filePath;
    const char* expected;
  } cases[] = {
      {"/home/u/.opera/GLOBAL.DAT", "GLOBAL.TXT"},
      {"/home/u/.opera/VLINK4.DAT", "VLINK4.TXT"},
      {"/data/cookies.v1.txt", "cookies.v1.TXT"},  // only the last "." counts
      {"/data.d/DCACHE4", "DCACHE4.TXT"},          // a "." in a folder is not the name's
      {"/data/x.", "x.TXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveAsTextProposal(c.filePath), c.expected) << c.filePath;
}

// Only a name that ends in .txt, in upper or lower case, is changed, and only for DocKind::Co:
// "txt" has no dot and "a.txt.bak" ends otherwise, so both stay.
TEST(ListCommandNames, SaveAsProposalTurnsImportedCookiesIntoDat) {
  struct Case {
    DocKind kind;
    const char* filePath;
    const char* expected;
  } cases[] = {
      {DocKind::Co, "/n/cookies.txt", "cookies.DAT"},
      {DocKind::Co, "/n/COOKIES.TxT", "COOKIES.DAT"},
      {DocKind::Co, "/n/COOKIES4.DAT", "COOKIES4.DAT"},
      {DocKind::Co, "/n/txt", "txt"},
      {DocKind::Co, "/n/a.txt.bak", "a.txt.bak"},
      {DocKind::VL, "/n/links.txt", "links.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveAsProposal(c.kind, c.filePath), c.expected) << c.filePath;
}

// Only the end of the path counts, so a name that is nothing but ".txt" is a text file too.
TEST(ListCommandNames, IsTextFilePath) {
  EXPECT_TRUE(IsTextFilePath("/n/cookies.TXT"));
  EXPECT_TRUE(IsTextFilePath("/n/.txt"));
  EXPECT_FALSE(IsTextFilePath("/n/cookies.txt.dat"));
  EXPECT_FALSE(IsTextFilePath("/n/cookiestx"));
}

// The description takes three characters of the extension in upper case, filled up with spaces:
// "gz" gives "GZ " before " Files", and "html" is cut to "HTM". The pattern keeps the whole
// extension as it was written.
TEST(ListCommandNames, CustomFilter) {
  struct Case {
    const char* name;
    const char* description;
    const char* pattern;
  } cases[] = {
      {"GLOBAL.TXT", "TXT Files", "*.TXT"},
      {"a.gz", "GZ  Files", "*.gz"},
      {"x.html", "HTM Files", "*.html"},
      {"archive.tar.Z", "Z   Files", "*.Z"},
      {"x.", "    Files", "*."},
      // Three characters, not three bytes, of a UTF-8 extension.
      {"x.\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe5\xad\x97", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e Files",
       "*.\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe5\xad\x97"},
      // Stray continuation bytes cannot make the description run on.
      {"x.\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80",
       "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80 Files", nullptr},
  };
  // Of the 14 stray bytes 12 remain, the room that three characters of four bytes need. A null
  // pattern marks the case whose pattern is not compared.
  for (const Case& c : cases) {
    const auto filter = CustomFilterOf(c.name);
    ASSERT_TRUE(filter) << c.name;
    EXPECT_EQ(filter->description, c.description) << c.name;
    if (c.pattern) {
      EXPECT_EQ(filter->pattern, c.pattern) << c.name;
    }
  }
  EXPECT_EQ(CustomFilterOf("GLOBAL.TXT")->defaultExtension, "TXT");
  // Without a dot there is no filter at all, while "x." above still gives one with an empty
  // extension.
  EXPECT_FALSE(CustomFilterOf("README"));
}

}  // namespace
}  // namespace kemx
