#include "list_title.h"

#include <gtest/gtest.h>

#include <string>

namespace kemx {
namespace {

TEST(ListTitleTest, FortyByteRule) {
  const std::string forty = "C:\\" + std::string(37, 'a');
  ASSERT_EQ(forty.size(), 40u);
  EXPECT_EQ(ShortenedTitle("C:\\a\\VLINK4.DAT"), "C:\\a\\VLINK4.DAT");
  EXPECT_EQ(ShortenedTitle(forty), forty);
  const std::string fortyOne = "C:\\b" + std::string(37, 'x');
  EXPECT_EQ(ShortenedTitle(fortyOne), "C:\\.." + std::string(35, 'x'));
  const std::string longPath = "/home/user/.opera/cache4/" + std::string(30, 'd') + "/DCACHE4.URL";
  const std::string title = ShortenedTitle(longPath);
  EXPECT_EQ(title.size(), 40u);
  EXPECT_EQ(title, "/ho.." + longPath.substr(longPath.size() - 35));
}

TEST(ListTitleTest, CutsNeverSplitACharacter) {
  // "ア" is three bytes; a cut inside it moves to the next character start.
  std::string path = "/";
  for (int i = 0; i < 20; ++i) path += "ア";
  const std::string title = ShortenedTitle(path);
  EXPECT_EQ(title, "/.." + std::string(path.end() - 33, path.end()));
  EXPECT_LE(title.size(), 40u);
  // The head also stops before a cut character: "/ア" is four bytes.
  EXPECT_EQ(ShortenedTitle("アイ" + std::string(40, 'z')).substr(0, 6), "ア..z");
}

TEST(ListTitleTest, CacheWindowsAreNamedAfterTheIndexFolder) {
  EXPECT_EQ(TitleSource(DocKind::Ca, "/p/cache4/DCACHE4.URL"), "/p/cache4");
  EXPECT_EQ(TitleSource(DocKind::Co, "/p/COOKIES4.DAT"), "/p/COOKIES4.DAT");
}

}  // namespace
}  // namespace kemx
