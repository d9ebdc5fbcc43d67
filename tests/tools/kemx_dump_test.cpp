#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formats/kind_tables.h"
#include "support/cache_builder.h"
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
  std::getline(rows, row);  // the field names: domain, path, name, value first
  ASSERT_EQ(row.substr(0, 22), "domain\tpath\tname\tvalue");
  while (std::getline(rows, row)) {
    std::istringstream cells(row);
    std::string cell, cookie;
    for (int field = 1; field <= 4 && std::getline(cells, cell, '\t'); ++field) cookie += cell + '\t';
    EXPECT_TRUE(cookies.insert(cookie).second) << cookie;
  }
  EXPECT_TRUE(cookies.contains("192.168.0.1\t/admin\trouter\tadmin-session-77\t"));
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

TEST_F(KemxDumpTest, UsageErrorsSayWhatIsWrongAndExitWith2) {
  dir.Write("notes.bin", "x");
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Opera", "http://www.opera.com/", "1041379200"));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{}, "no FILE given"},
      {{"notes.bin"}, "the kind of notes.bin is not known (give --kind)"},
      {{"a.dat", "b.dat"}, "one FILE only, not also b.dat"},
      {{"--bogus", "GLOBAL.DAT"}, "unknown option --bogus"},
      {{"-x", "GLOBAL.DAT"}, "unknown option -x"},
      {{"GLOBAL.DAT", "--save"}, "--save needs a value"},
      {{"--kind", "xx", "notes.bin"}, "--kind: not vl, gh, co or ca: xx"},
      {{"--format", "xml", "GLOBAL.DAT"}, "--format: not text, tsv, csv, jsonl or json: xml"},
      {{"--sort", "x", "GLOBAL.DAT"}, "--sort: not a column number: x"},
      {{"--select", "2", "GLOBAL.DAT"}, "--select: not N=TEXT with a column number N: 2"},
      {{"--select", "0=a", "GLOBAL.DAT"}, "--select: not N=TEXT with a column number N: 0=a"},
      {{"--from", "2003-01-01", "GLOBAL.DAT"}, "--from and --to limit a --timeline only"},
      {{"--timeline"}, "--timeline: no FILE or DIR given"},
      {{"--timeline", "--from", "2003-02-30", "GLOBAL.DAT"},
       "--from: not a UTC time (YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS], optional Z): 2003-02-30"},
      {{"--timeline", "--format", "json", "GLOBAL.DAT"}, "--timeline writes --format csv or jsonl"},
      {{"--timeline", "--delete", "GLOBAL.DAT"}, "--timeline takes no --kind and no editing options"},
      {{"--timeline", "notes.bin"}, "--timeline: the kind of notes.bin is not known"},
  };
  for (const auto& c : cases) {
    const DumpRun run = Dump(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_TRUE(run.err.starts_with("kemx-dump: " + c.message + "\nusage: kemx-dump")) << run.err;
  }
}

TEST_F(KemxDumpTest, HelpPrintsTheUsageAndChangesNothing) {
  const std::string history = test::HistoryRecord("Opera", "http://www.opera.com/", "1041379200");
  dir.Write("GLOBAL.DAT", history);
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--select-all", "--delete", "--save", "GLOBAL.DAT", "GLOBAL.DAT", "--help"},
           {"--bogus", "--help"}}) {
    const DumpRun run = Dump(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("usage: kemx-dump")) << run.out;
    EXPECT_NE(run.out.find("--timeline"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(test::ReadFileText(dir.Path() / "GLOBAL.DAT"), history);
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

// The order of visits is the file's as it was opened: a sort by title before the save does not turn
// a newest-first file (whose titles rise the other way) round.
TEST_F(KemxDumpTest, ASavedHistoryKeepsTheOrderOfVisitsItWasOpenedWith) {
  const std::string newestFirst = test::HistoryRecord("Charlie", "http://c.example/", "1041552000") +
                                  test::HistoryRecord("Bravo", "http://b.example/", "1041465600") +
                                  test::HistoryRecord("Alpha", "http://a.example/", "1041379200");
  dir.Write("GLOBAL.DAT", newestFirst);
  const DumpRun saved = Dump({"--sort", "2", "--save", "SAVED.DAT", "GLOBAL.DAT"});
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(test::ReadFileText(dir.Path() / "SAVED.DAT"), newestFirst);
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

TEST_F(KemxDumpEditTest, ExportsWithFieldNamesAndTypedValues) {
  dir.Write("GLOBAL.DAT", test::HistoryRecord("Say \"hi\",\t\x93\xFA\x96\x7B", "http://a.example/", "1010000000") +
                              test::HistoryRecord("No time", "http://b.example/", "0"));
  const DumpRun csv = Dump({"--ini", Ini(), "--format", "csv", "GLOBAL.DAT"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out,
            "time,time_seconds,title,url,popularity\r\n2002-01-02T19:33:20Z,1010000000,\"Say \"\"hi\"\",\t日本\",http://a.example/,\r\n"
            ",,No time,http://b.example/,\r\n");
  const DumpRun tsv = Dump({"--ini", Ini(), "--format", "tsv", "GLOBAL.DAT"});
  EXPECT_EQ(tsv.out,
            "time\ttime_seconds\ttitle\turl\tpopularity\n2002-01-02T19:33:20Z\t1010000000\tSay \"hi\", 日本\thttp://a.example/\t\n"
            "\t\tNo time\thttp://b.example/\t\n");
  const std::string first =
      "{\"time\":\"2002-01-02T19:33:20Z\",\"time_seconds\":1010000000,\"title\":\"Say \\\"hi\\\",\\t日本\","
      "\"url\":\"http://a.example/\",\"popularity\":null}";
  const std::string second =
      "{\"time\":null,\"time_seconds\":null,\"title\":\"No time\",\"url\":\"http://b.example/\",\"popularity\":null}";
  EXPECT_EQ(Dump({"--ini", Ini(), "--format", "json", "GLOBAL.DAT"}).out, "[\n  " + first + ",\n  " + second + "\n]\n");
  EXPECT_EQ(Dump({"--ini", Ini(), "--format", "jsonl", "GLOBAL.DAT"}).out, first + "\n" + second + "\n");
}

}  // namespace
}  // namespace kemx

namespace kemx {
namespace {

// A profile folder of the four kinds (a global history in each layout), its
// names in mixed case, the cache in a subfolder.
class KemxDumpTimelineTest : public KemxDumpTest {
 protected:
  void SetUp() override {
    using test::operator+;
    std::filesystem::create_directories(dir.Path() / "profile" / "Cache");
    dir.Write("profile/Global.dat", test::HistoryRecord("Page", "http://a.example/", "1041379260"));
    dir.Write("profile/global_history.dat", test::FourLineHistoryRecord("Later", "http://l.example/", "1041379380", "-1"));
    dir.Write("profile/vlink4.DAT", test::VisitedLinksFile(test::VisitedLink("http://a.example/", 1041379320)));
    dir.Write("profile/cookies4.dat",
              test::CookieHeaderBytes() + test::DomainHeader("com") + test::Raw({0x85}) + test::DomainHeader("example") +
                  test::Cookie(test::CookieFields("id", "1", 1041379500, 1041379440)) + test::Raw({0x85, 0x84, 0x84}));
    dir.Write("profile/Cache/DCACHE4.url",
              test::CacheIndexBuilder().Entry({"http://a.example/x.gif", "opr00001.gif", "image/gif", 0, 1041379200}).Build());
    dir.Write("profile/Cache/opr00001.gif", "GIF89a");
    dir.Write("notes.txt", "not a profile");
  }
};

TEST_F(KemxDumpTimelineTest, AProfileFolderAsOneTimeline) {
  const DumpRun run = Dump({"--timeline", "profile"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "time,event,url,title,source\r\n"
            "2003-01-01T00:00:00Z,cached,http://a.example/x.gif,,profile/Cache/DCACHE4.url\r\n"
            "2003-01-01T00:01:00Z,page visited,http://a.example/,Page,profile/Global.dat\r\n"
            "2003-01-01T00:02:00Z,link visited,http://a.example/,,profile/vlink4.DAT\r\n"
            "2003-01-01T00:03:00Z,page visited,http://l.example/,Later,profile/global_history.dat\r\n"
            "2003-01-01T00:04:00Z,cookie last used,example.com/,id,profile/cookies4.dat\r\n"
            "2003-01-01T00:05:00Z,cookie expires,example.com/,id,profile/cookies4.dat\r\n");
}

TEST_F(KemxDumpTimelineTest, FilesAndFoldersWithinARangeAsJsonLines) {
  const DumpRun run = Dump({"--timeline", "--format", "jsonl", "--from", "2003-01-01T00:01:00Z", "--to",
                            "2003-01-01T00:04", "profile/vlink4.DAT", "profile/Cache"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A folder without the files of a profile is said, not an error.
  EXPECT_EQ(run.err, "profile/Cache: no file of a profile in this folder\n");
  EXPECT_EQ(run.out,
            "{\"time\":\"2003-01-01T00:02:00Z\",\"event\":\"link visited\",\"url\":\"http://a.example/\",\"title\":\"\","
            "\"source\":\"profile/vlink4.DAT\"}\n");
  const DumpRun day = Dump({"--timeline", "--from", "2002-12-31", "--to", "2003-01-01", "profile"});
  EXPECT_EQ(std::count(day.out.begin(), day.out.end(), '\n'), 7) << day.out;  // a --to day is kept whole
  EXPECT_EQ(Dump({"--timeline", "--to", "2002-12-31", "profile"}).out, "time,event,url,title,source\r\n");
}

// The browser's own later files (a four-line history, a cookie file of 8-byte times) in a profile
// folder: one event per time their exports hold, in time order.
TEST_F(KemxDumpTest, ATimelineOfTheBrowsersLaterFiles) {
  const std::filesystem::path fixtures = KEMX_SHARED_FIXTURES;
  const std::filesystem::path history = fixtures / "global_history" / "forensics-framework-test.dat";
  const std::filesystem::path cookies = fixtures / "cookies4" / "perl-module-test.dat";
  if (!std::filesystem::exists(history) || !std::filesystem::exists(cookies))
    GTEST_SKIP() << "the shared fixtures are absent: " << fixtures;
  std::filesystem::create_directories(dir.Path() / "later");
  std::filesystem::copy_file(history, dir.Path() / "later" / "global_history.dat");
  std::filesystem::copy_file(cookies, dir.Path() / "later" / "cookies4.dat");

  size_t times = 0;
  for (const char* file : {"later/global_history.dat", "later/cookies4.dat"}) {
    const DumpRun exported = Dump({"--format", "jsonl", file});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    for (size_t at = exported.out.find("_seconds\":"); at != std::string::npos;
         at = exported.out.find("_seconds\":", at + 1))
      times += exported.out.compare(at + 10, 4, "null") != 0;
  }
  const DumpRun run = Dump({"--timeline", "later"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line, previous;
  std::getline(lines, line);  // the header
  size_t events = 0;
  while (std::getline(lines, line)) {
    ++events;
    const std::string time = line.substr(0, line.find(','));
    EXPECT_LE(previous, time);  // ISO times of four-digit years sort as texts
    previous = time;
  }
  EXPECT_GT(events, 37u);
  EXPECT_EQ(events, times);
}

TEST_F(KemxDumpTimelineTest, AFileThatCannotBeReadIsSaidAndTheOthersStillCount) {
  dir.Write("GLOBAL.DAT", "Title\nhttp://x.example/\n1\nT2\n\x1A\n2\n");
  const DumpRun run = Dump({"--timeline", "GLOBAL.DAT", "profile/vlink4.DAT"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "GLOBAL.DAT ファイルの読み込みエラー @ 0x1d\n");
  EXPECT_NE(run.out.find(",link visited,"), std::string::npos);
}

}  // namespace
}  // namespace kemx
