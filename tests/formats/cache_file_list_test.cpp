#include "formats/cache/cache_file_list.h"

#include <gtest/gtest.h>

#include "formats/cache/cached_file_name.h"
#include "support/cache_builder.h"

namespace kemx {
namespace {

TEST(CacheFileList, MatchesTheCachedFilePattern) {
  const std::pair<const char*, bool> cases[] = {
      {"opr00001.htm", true}, {"OPR0A1B2.GIF", true}, {"opr00001", true},   {"opr00001.", true},
      {"opr00001.tar.gz", true}, {"opr0001.htm", false}, {"opr000001.htm", false}, {"opq00001.htm", false},
      {"opr00.01.htm", false}, {"xopr00001.htm", false}, {"DCACHE4.URL", false},
  };
  for (const auto& [name, match] : cases) EXPECT_EQ(MatchesCachedFilePattern(name), match) << name;
}

TEST(CacheFileList, FindsNamesWithoutRegardToCase) {
  CacheFileList list({{"opr00003.htm", 3}, {"OPR00001.GIF", 1}, {"opr00002.png", 0x1FFFFFFF}, {"Opr00002.PNG", 4}});
  std::vector<std::string> order;
  for (const CacheFileList::Entry& entry : list.Entries()) order.push_back(entry.name);
  EXPECT_EQ(order, (std::vector<std::string>{"OPR00001.GIF", "Opr00002.PNG", "opr00002.png", "opr00003.htm"}));

  ASSERT_NE(list.Find("opr00001.gif"), nullptr);
  EXPECT_EQ(list.Find("opr00001.gif")->name, "OPR00001.GIF");
  EXPECT_EQ(list.Find("opr00002.png")->name, "opr00002.png") << "the same case is preferred";
  EXPECT_EQ(list.Find("opr00002.png")->size, 0x0FFFFFFFu) << "the top four bits of the size are cleared";
  EXPECT_EQ(list.Find("OPR00002.png")->name, "Opr00002.PNG");
  EXPECT_EQ(list.Find("opr00004.htm"), nullptr);
  EXPECT_EQ(list.Find("opr00001.gi"), nullptr);
  EXPECT_EQ(CacheFileList().Find("opr00001.gif"), nullptr);
}

TEST(CacheFileList, ReadsRegularMatchingFilesOnly) {
  test::CacheFolder folder;
  folder.Write("opr00001.htm", "12345");
  folder.Write("other.htm", "x");
  folder.Write("DCACHE4.URL", "x");
  std::filesystem::create_directory(folder.Path() / "opr00002.dir");
  std::filesystem::create_symlink(folder.Path() / "opr00001.htm", folder.Path() / "opr00003.lnk");

  const CacheFileList list = CacheFileList::ReadFolder(folder.Path());
  ASSERT_EQ(list.Size(), 1u);
  EXPECT_EQ(list.Entries()[0].name, "opr00001.htm");
  EXPECT_EQ(list.Entries()[0].size, 5u);
  EXPECT_TRUE(CacheFileList::ReadFolder(folder.Path() / "missing").Empty());
}

TEST(CachedFileName, AcceptsOnlyNamesInsideTheFolder) {
  const std::pair<std::string_view, bool> cases[] = {
      {"opr00001.htm", true}, {"opr..001.htm", true}, {"", false}, {".", false}, {"..", false},
      {"../opr00001.htm", false}, {"..\\opr00001.htm", false}, {"g_0000/opr00001.tmp", true},
      {"g_0000\\opr00001.tmp", true}, {"g_0000/../../opr00001.tmp", false}, {"g_0000\\..\\x", false},
      {"g_0000//opr00001.tmp", false}, {"g_0000/./opr00001.tmp", false}, {"/etc/passwd", false},
      {"\\server\\opr00001.tmp", false}, {"C:\\cache\\opr00001.tmp", false}, {"C:opr00001.tmp", true},
      {std::string_view("opr00001.htm\0x", 14), false},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(IsSafeCachedFileName(name), safe) << name;
}

}  // namespace
}  // namespace kemx
