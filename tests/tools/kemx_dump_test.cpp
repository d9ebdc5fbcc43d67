#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formats/kind_tables.h"
#include "support/temp_dir.h"
#include "support/cookie_builder.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

struct DumpRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class KemxDumpTest : public testing::Test {
 protected:
  DumpRun Dump(const std::vector<std::string>& arguments) const {
    const char* binary = std::getenv("KEMX_DUMP");
    EXPECT_NE(binary, nullptr) << "KEMX_DUMP names the kemx-dump binary";
    std::string command = "cd " + Quoted(dir.Path().string()) + " && " + Quoted(binary ? binary : "kemx-dump");
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " >out.bin 2>err.txt";
    const int status = std::system(command.c_str());
    DumpRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = test::ReadFileText(dir.Path() / "out.bin");
    run.err = test::ReadFileText(dir.Path() / "err.txt");
    return run;
  }

  std::string Ini() const {
    // Year/month/day in UTC: no daylight rule, bias 0.
    return dir.Write("utc.ini", "[KEMX]\r\nDateForm=2\r\n[TZ]\r\nDSMON=0\r\nUTCSTDBIAS=10000\r\n").string();
  }

  test::TempDir dir;
};

std::string Title(DocKind kind, int column) { return std::string(KindTableOf(kind).titles[column - 1]); }

TEST_F(KemxDumpTest, TheExampleCookiesTxtPastedIntoItsCookieFileHoldsEachCookieOnce) {
  // The profile's domains carry settings that a cookies.txt has not.
  for (const char* name : {"cookies.txt", "COOKIES4.DAT"})
    dir.Write(name, test::ReadFileText(std::filesystem::path(KEMX_EXAMPLE_PROFILE) / name));
  ASSERT_EQ(Dump({"--paste", "cookies.txt", "--save", "OUT.DAT", "COOKIES4.DAT"}).exitCode, 0);
  const DumpRun run = Dump({"--kind", "co", "--format", "tsv", "OUT.DAT"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::set<std::string> cookies;
  std::istringstream rows(run.out);
  std::string row;
  std::getline(rows, row);  // the column titles
  while (std::getline(rows, row)) {
    std::istringstream cells(row);
    std::string cell, siteAndCookie;
    for (int column = 1; std::getline(cells, cell, '\t') && column <= 5; ++column)
      if (column >= 4) siteAndCookie += cell + '\t';
    EXPECT_TRUE(cookies.insert(siteAndCookie).second) << siteAndCookie;
  }
  EXPECT_TRUE(cookies.contains("192.168.0.1/admin/\trouter=admin-session-77\t"));
}

TEST_F(KemxDumpTest, GlobalHistoryAsTheTextTable) {
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Opera", "http://www.opera.com/", "1041379200") +
                              test::HistoryRecord("Mail", "mailto:x@example.com", "1041465600"));
  const DumpRun run = Dump({"--ini", Ini(), "GLOBAL.DAT"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Widths: 19 (the dates), 9 (タイトル), 8 (mailto:), last column unpadded.
  const std::string expected = Title(DocKind::GH, 1) + std::string(13, ' ') + Title(DocKind::GH, 2) + " " +
                               "   " + Title(DocKind::GH, 3) + " " + Title(DocKind::GH, 4) + "\r\n" +
                               "03/01/01  00:00:00 Opera    http:// www.opera.com/\r\n" +
                               "03/01/02  00:00:00 Mail     mailto: x@example.com\r\n";
  EXPECT_EQ(run.out, expected);
}

TEST_F(KemxDumpTest, Utf8TitlesConvertedToTheChosenCodePage) {
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Caf\xC3\xA9", "http://caf\xC3\xA9.example/", "1041379200"));
  for (const char* decode : {"0", "1"}) {
    const std::string ini =
        dir.Write("cp.ini", std::string("[KEMX]\r\nCodePage=1252\r\nUTFDecode=") + decode + "\r\n").string();
    const DumpRun run = Dump({"--ini", ini, "GLOBAL.DAT"});
    EXPECT_EQ(run.exitCode, 0);
    const bool on = decode[0] == '1';
    EXPECT_NE(run.out.find(on ? " Caf\xE9 " : " Caf\xC3\xA9 "), std::string::npos) << decode;
    EXPECT_NE(run.out.find(on ? "caf\xE9.example/\r\n" : "caf\xC3\xA9.example/\r\n"), std::string::npos) << decode;
  }
}

TEST_F(KemxDumpTest, KindFromTheFileNameIgnoringCase) {
  dir.Write("vlink4.dat", test::VisitedLinksFile(test::VisitedLink("http://a.example/", 1041379200)));
  const DumpRun run = Dump({"--ini", Ini(), "vlink4.dat"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("03/01/01  00:00:00 "), std::string::npos);
  EXPECT_NE(run.out.find("http:// a.example/ \r\n"), std::string::npos);
}

// The later versions' global_history.dat: a global history by its name, of
// four lines a record, whose fourth lines survive a paste from another one.
TEST_F(KemxDumpTest, FourLineGlobalHistoryByItsName) {
  dir.Write("Global_History.DAT", test::FourLineHistoryRecord("Opera", "http://www.opera.com/", "1041379200", "-1"));
  const DumpRun run = Dump({"--ini", Ini(), "Global_History.DAT"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("03/01/01  00:00:00 Opera    http:// www.opera.com/\r\n"), std::string::npos) << run.out;

  std::filesystem::create_directory(dir.Path() / "old");
  dir.Write("old/global_history.dat", test::FourLineHistoryRecord("Mail", "mailto:x@example.com", "1041465600", "77"));
  ASSERT_EQ(Dump({"--paste", "old/global_history.dat", "--save", "saved.dat", "Global_History.DAT"}).exitCode, 0);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "saved.dat"),
            test::FourLineHistoryRecord("Opera", "http://www.opera.com/", "1041379200", "-1") +
                test::FourLineHistoryRecord("Mail", "mailto:x@example.com", "1041465600", "77"));
}

TEST_F(KemxDumpTest, KindOptionAndEmptyDocument) {
  dir.Write("history.bin", test::VisitedLinksFile({0, 0}));
  const DumpRun run = Dump({"--kind", "vl", "history.bin"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(KemxDumpTest, LoadFailuresGoToStandardError) {
  dir.Write("GLOBAL.DAT", "Title\nhttp://x.example/\n1\nT2\n\x1A\n2\n");
  DumpRun run = Dump({"GLOBAL.DAT"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "GLOBAL.DAT ファイルの読み込みエラー @ 0x1d\n");

  run = Dump({"--kind", "gh", "missing.dat"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "missing.dat を開けません\n");
}

TEST_F(KemxDumpTest, UsageErrors) {
  dir.Write("notes.bin", "x");
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"notes.bin"}, {}, {"--kind", "xx", "notes.bin"}, {"--bogus", "GLOBAL.DAT"}, {"a.dat", "b.dat"}}) {
    const DumpRun run = Dump(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage: kemx-dump"), std::string::npos);
  }
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--sort", "x", "GLOBAL.DAT"}, {"--select", "2", "GLOBAL.DAT"}, {"--select", "0=a", "GLOBAL.DAT"}})
    EXPECT_EQ(Dump(arguments).exitCode, 2);
}

// The title column of a dump, one entry per record line.
std::vector<std::string> Titles(const std::string& table) {
  std::vector<std::string> titles;
  size_t line = table.find("\r\n") + 2;  // after the header
  while (line < table.size()) {
    const size_t end = table.find("\r\n", line);
    const std::string text = table.substr(line, end - line);
    titles.push_back(text.substr(19, text.find(' ', 19) - 19));
    line = end + 2;
  }
  return titles;
}

class KemxDumpEditTest : public KemxDumpTest {
 protected:
  void SetUp() override {
    dir.Write("GLOBAL.DAT", test::HistoryRecord("Beta", "http://b.example/", "1041379200") +
                                test::HistoryRecord("Alpha", "http://a.example/", "1041465600") +
                                test::HistoryRecord("Mail", "mailto:x@example.com", "1041552000"));
  }
};

TEST_F(KemxDumpEditTest, SortClicksHeaderCells) {
  EXPECT_EQ(Titles(Dump({"--ini", Ini(), "--sort", "2", "GLOBAL.DAT"}).out),
            (std::vector<std::string>{"Alpha", "Beta", "Mail"}));
  EXPECT_EQ(Titles(Dump({"--ini", Ini(), "--sort", "2", "--sort", "2", "GLOBAL.DAT"}).out),
            (std::vector<std::string>{"Mail", "Beta", "Alpha"}));
  EXPECT_EQ(Dump({"--sort", "9", "GLOBAL.DAT"}).exitCode, 1);
}

TEST_F(KemxDumpEditTest, SelectDeleteAndSaveCleanAFile) {
  const DumpRun deleted = Dump({"--ini", Ini(), "--select", "4=a.example", "--select", "2=Mail", "--delete", "GLOBAL.DAT"});
  EXPECT_EQ(deleted.exitCode, 0);
  EXPECT_EQ(Titles(deleted.out), std::vector<std::string>{"Beta"});

  const DumpRun saved = Dump({"--select", "2=Beta", "--delete", "--save", "CLEAN.DAT", "GLOBAL.DAT"});
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  EXPECT_EQ(test::ReadFileText(dir.Path() / "CLEAN.DAT"),
            test::HistoryRecord("Alpha", "http://a.example/", "1041465600") +
                test::HistoryRecord("Mail", "mailto:x@example.com", "1041552000"));
}

TEST_F(KemxDumpEditTest, PasteTakesTheRecordsOfAnotherKind) {
  dir.Write("VLINK4.DAT", test::AsText(test::VisitedLinksFile(test::VisitedLink("http://v.example/", 1041638400))));
  const DumpRun run = Dump({"--ini", Ini(), "--paste", "VLINK4.DAT", "GLOBAL.DAT"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Titles(run.out), (std::vector<std::string>{"Beta", "Alpha", "Mail", "http://v.example/"}));
}

TEST_F(KemxDumpEditTest, PastingADocumentWithoutRecordsPastesNothingSilently) {
  dir.Write("VLINK4.DAT", test::VisitedLinksFile({0, 0}));
  const DumpRun run = Dump({"--ini", Ini(), "--paste", "VLINK4.DAT", "GLOBAL.DAT"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Titles(run.out), (std::vector<std::string>{"Beta", "Alpha", "Mail"}));
}

TEST_F(KemxDumpEditTest, AFailedSaveExitsWithTheMessage) {
  const DumpRun run = Dump({"--save", "missing/OUT.DAT", "GLOBAL.DAT"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "OUT.DAT への書き込みエラー\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

// A line that cannot be converted is skipped: the document lacks its cookie.
TEST_F(KemxDumpTest, ALoadCutShortByAReadErrorIsSavedOnlyWithPartial) {
  const std::string badLine = "localhost\tfalse\t/\tFALSE\t0\tlost\tv\n";
  dir.Write("cookies.txt", "a.example\tTRUE\t/\tFALSE\t2000000000\tkept\tv\n" + badLine +
                               "b.example\tTRUE\t/\tFALSE\t2000000000\tafter\tv\n");
  const std::string old = "the user's cookie file";
  const std::filesystem::path target = dir.Write("COOKIES4.DAT", old);

  const DumpRun refused = Dump({"--save", "COOKIES4.DAT", "cookies.txt"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("cookies.txt ファイルの読み込みエラー"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--partial"), std::string::npos) << refused.err;
  EXPECT_EQ(test::ReadFileText(target), old);

  const DumpRun kept = Dump({"--partial", "--save", "COOKIES4.DAT", "cookies.txt"});
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  const std::string saved = test::ReadFileText(target);
  EXPECT_NE(saved.find("kept"), std::string::npos);
  EXPECT_NE(saved.find("after"), std::string::npos);
  EXPECT_EQ(saved.find("lost"), std::string::npos);

  // The same for a pasted file cut short, and a load without a read error saves as before.
  dir.Write("more.txt", "c.example\tTRUE\t/\tFALSE\t2000000000\tpasted\tv\n" + badLine);
  EXPECT_EQ(Dump({"--paste", "more.txt", "--save", "COOKIES4.DAT", "COOKIES4.DAT"}).exitCode, 1);
  EXPECT_EQ(test::ReadFileText(target), saved);
  EXPECT_EQ(Dump({"--paste", "more.txt", "--partial", "--save", "COOKIES4.DAT", "COOKIES4.DAT"}).exitCode, 0);
  EXPECT_NE(test::ReadFileText(target).find("pasted"), std::string::npos);
  EXPECT_EQ(Dump({"--save", "COPY.DAT", "COOKIES4.DAT"}).exitCode, 0);
}

TEST_F(KemxDumpEditTest, ACacheFolderWithoutCachedFiles) {
  dir.Write("DCACHE4.URL", std::string(40, '\0'));
  const DumpRun run = Dump({"DCACHE4.URL"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, dir.Path().string() + " 内にキャッシュされたファイルはありません。\n");
}

}  // namespace
}  // namespace kemx

namespace kemx {
namespace {

TEST_F(KemxDumpEditTest, ExportsForSpreadsheetsAndTimelines) {
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Say \"hi\", \x93\xFA\x96\x7B", "http://a.example/", "1010000000"));
  const DumpRun csv = Dump({"--ini", Ini(), "--format", "csv", "GLOBAL.DAT"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out, "更新日,タイトル,分類,サイト\r\n02/01/02  19:33:20,\"Say \"\"hi\"\", 日本\",http://,a.example/\r\n");
  const DumpRun tsv = Dump({"--ini", Ini(), "--format", "tsv", "GLOBAL.DAT"});
  EXPECT_EQ(tsv.out, "更新日\tタイトル\t分類\tサイト\n02/01/02  19:33:20\tSay \"hi\", 日本\thttp://\ta.example/\n");
  const DumpRun json = Dump({"--ini", Ini(), "--format", "json", "GLOBAL.DAT"});
  EXPECT_EQ(json.out,
            "[\n  {\"更新日\": \"02/01/02  19:33:20\", \"更新日 (UTC)\": \"2002-01-02T19:33:20Z\", "
            "\"更新日 (seconds)\": 1010000000, \"タイトル\": \"Say \\\"hi\\\", 日本\", \"分類\": \"http://\", "
            "\"サイト\": \"a.example/\"}\n]\n");
  EXPECT_EQ(Dump({"--format", "xml", "GLOBAL.DAT"}).exitCode, 2);
}

}  // namespace
}  // namespace kemx
