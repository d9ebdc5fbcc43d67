/*
 * Checks how a cached file is copied out under a readable name. ProposeCopyName makes a plain file
 * name from type, site and the cache's own name, CachedFilePath turns an index path and a stored
 * name into a path below the index's folder, and CopyOneFile copies the bytes and reports
 * messages. The name tests work on strings alone, while the lookup and copy tests use real files
 * in a temporary folder. One test runs lookup and copy in sequence, as the path found becomes the
 * copy's source.
 */
#include "edit/copy_out.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kemx {
namespace {

TEST(CopyOutTest, ProposedNamesComeFromTheUrl) {
  // In the expected names the stem is at most eight characters taken from right before the
  // extension, with separators turned into underscores and a leading one dropped: host/a/pic gives
  // st_a_pic, and aaa/bbbbbbb is cut to /bbbbbbb and gives bbbbbbb. Where the URL yields no
  // extension, the own name's stem takes the type's, as opr0001A.tmp with GIF becomes
  // opr0001A.gif.
  struct Case {
    const char* type;
    const char* site;
    const char* ownName;
    const char* expected;
  } cases[] = {
      {"GIF", "host/img/logo.gif", "opr00001.gif", "img_logo.gif"},
      {"GIF", "host/aaa/bbbbbbb.GIF?x=1", "opr00002.gif", "bbbbbbb.GIF"},
      {"GIF", "host/pic?id=7", "opr0001A.tmp", "opr0001A.gif"},
      {"ZIP", "dl.example.com/lib/tool.jar", "opr00003.zip", "lib_tool.jar"},
      {"HTM", "www.htmlhelp.com/index.htm", "opr00004.htm", "www.htm"},  // the first occurrence counts
      {"JPG", "host/my photo+1.jpg", "opr00005.jpg", "photo_1.jpg"},
      {"HTM", "host/page", "opr00006.htm", "opr00006.htm"},
      {"GIF", "host/a/pic.tmp?x", "opr0001A.tmp", "st_a_pic.gif"},  // the own extension found in the URL
      {"", "host/x", "opr00008", "opr00008."},
  };
  for (const Case& c : cases) EXPECT_EQ(ProposeCopyName(c.type, c.site, c.ownName), c.expected) << c.site;
}

TEST(CopyOutTest, ProposedNamesArePlainFileNamesWhateverTheUrl) {
  using namespace std::string_literals;
  // The fields are std::string because a const char* would end at the zero bytes some cases
  // contain. The own name with a zero byte is joined from pieces, since "\001" in one literal
  // would be read as a single octal escape.
  struct Case {
    const char* name;
    std::string type, site, ownName, expected;
  } cases[] = {
      {"parent folders and no type", "", "../../etc/passwd", "opr00001", "cached_file"},
      {"a lone dot", "", ".", "opr00001", "cached_file"},
      {"nothing at all", "", "", "", "cached_file"},
      {"dots of a host", "", "host/..", "opr00001", "host_.."},
      {"backslashes in the type", "\\x", "host/page", "opr00001.\\x", "opr00001._x"},
      {"a zero byte after the dot", "", "host/a.\0/x"s, "opr00001", "host_a._"},
      {"a zero byte in the own name", "GIF", "host/pic", "opr"s + '\0' + "01.x", "opr_01.gif"},
      {"windows separators before the name", "INI", "host/..\\..\\boot.ini", "opr00002.ini", "boot.ini"},
  };
  for (const Case& c : cases) {
    const std::string proposed = ProposeCopyName(c.type, c.site, c.ownName);
    EXPECT_EQ(proposed, c.expected) << c.name;
    // The s suffix keeps the zero byte in the searched set; a plain literal would end before it,
    // and only the two slashes would be looked for.
    EXPECT_EQ(proposed.find_first_of("/\\\0"s), std::string::npos) << c.name;
  }
}

TEST(CopyOutTest, InvalidNameBytes) {
  for (int byte : std::initializer_list<int>{0x00, 0x20, '"', '*', '+', ',', '.', '/', ':', ';', '<', '=', '>', '?', '[', '\\', ']', '|', 0x7F})
    EXPECT_TRUE(IsInvalidNameChar(static_cast<uint8_t>(byte))) << byte;
  // Bytes from 0x80 up stay valid, so names in a multibyte character set are not broken up; the
  // int list makes a failure print a number, not a raw character.
  for (int byte : std::initializer_list<int>{'a', 'Z', '0', '-', '_', '~', 0x81, 0xFF}) EXPECT_FALSE(IsInvalidNameChar(static_cast<uint8_t>(byte))) << byte;
}

TEST(CopyOutTest, CachedFilesStayInsideTheCacheFolder) {
  EXPECT_EQ(CachedFilePath("/p/cache/DCACHE4.URL", "opr00001.htm"), std::filesystem::path("/p/cache/opr00001.htm"));
  EXPECT_EQ(CachedFilePath("/p/cache/DCACHE4.URL", "../KMX.INI"), std::nullopt);
  // A name that starts in a subfolder can still climb out: g_0000/../../KMX.INI resolves to
  // /p/KMX.INI. The subfolder itself is allowed, as the next case shows.
  EXPECT_EQ(CachedFilePath("/p/cache/DCACHE4.URL", "g_0000/../../KMX.INI"), std::nullopt);
  EXPECT_EQ(CachedFilePath("/p/cache/DCACHE4.URL", "g_0000/opr00001.tmp"),
            std::filesystem::path("/p/cache/g_0000/opr00001.tmp"));
}

// Needs a file system that tells case apart, because two files whose names differ only in case lie
// side by side here.
TEST(CopyOutTest, ACachedFileIsFoundWithoutRegardToCase) {
  test::TempDir dir;
  const auto real = dir.Write("OPR3XRNQ.pas", "program p;");
  const auto index = dir.Path() / "DCACHE4.URL";
  EXPECT_EQ(CachedFilePath(index, "opr3xrnq.PAS"), real);
  EXPECT_EQ(CachedFilePath(index, "OPR3XRNQ.pas"), real);
  // A file of the exact name is the one the loader took.
  const auto exact = dir.Write("opr3xrnq.PAS", "other");
  EXPECT_EQ(CachedFilePath(index, "opr3xrnq.PAS"), exact);
  std::filesystem::remove(exact);
  // A name no file answers to stays as it is: opening it fails with its own name.
  EXPECT_EQ(CachedFilePath(index, "opr00009.gif"), dir.Path() / "opr00009.gif");

  // With the exact file removed, the lookup has to fall back to the one that differs in case; the
  // copied text "program p;" instead of "other" proves it.
  const CopyResult copied = CopyOneFile(dir.Path() / "p.pas", CachedFilePath(index, "opr3xrnq.PAS").value());
  EXPECT_TRUE(copied.bothOpened);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "p.pas"), "program p;");
}

TEST(CopyOutTest, CopyOneFile) {
  test::TempDir dir;
  const auto source = dir.Write("opr00001.gif", std::string(5000, 'g'));
  const CopyResult copied = CopyOneFile(dir.Path() / "logo.gif", source);
  EXPECT_TRUE(copied.bothOpened);
  EXPECT_TRUE(copied.messages.empty());
  EXPECT_EQ(test::ReadFileText(dir.Path() / "logo.gif"), std::string(5000, 'g'));

  // Source and target are the same file, so opening the target for writing would empty it before a
  // byte was read. The copy must be refused first, and the 5000 bytes still be there.
  const CopyResult itself = CopyOneFile(source, source);
  EXPECT_FALSE(itself.bothOpened);
  EXPECT_EQ(itself.messages.size(), 1u);
  EXPECT_NE(itself.messages[0].find("への書き込みエラー"), std::string::npos);
  EXPECT_EQ(test::ReadFileText(source), std::string(5000, 'g'));

  const auto kept = dir.Write("kept.gif", "old");
  // A source that cannot be opened must leave an existing target untouched, so the target may not
  // be truncated before the source is open.
  const CopyResult missing = CopyOneFile(kept, dir.Path() / "opr00009.gif");
  EXPECT_FALSE(missing.bothOpened);
  EXPECT_EQ(missing.messages, Messages{(dir.Path() / "opr00009.gif").string() + " を開けません"});
  EXPECT_EQ(test::ReadFileText(kept), "old");

  EXPECT_FALSE(CopyOneFile(dir.Path() / "no-folder" / "x.gif", source).bothOpened);
}

TEST(CopyOutTest, AReadErrorOfTheSourceEndsTheCopy) {
  test::TempDir dir;
  // A folder opens for reading but every read fails.
  const CopyResult result = CopyOneFile(dir.Path() / "out.bin", dir.Path());
  EXPECT_EQ(result.messages, Messages{dir.Path().string() + " を開けません"});
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.bin"));
}

}  // namespace
}  // namespace kemx
