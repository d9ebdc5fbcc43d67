#include "open_procedure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "setting_path.h"
#include "window_list.h"

namespace kemx {
namespace {

class FakeDialogs final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest&) override { return std::nullopt; }

  std::optional<std::filesystem::path> answer;
  std::vector<OpenDialogRequest> requests;
};

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Loads succeed or fail as told and record what was asked.
class FakeHost final : public DocumentHost {
 public:
  int ChildWindowCount() const override { return children; }
  LoadResult Load(DocKind kind, const std::filesystem::path& path, std::string_view title) override {
    loads.push_back({kind, path, std::string(title)});
    return result;
  }
  void CreateListWindow(LoadedDocument, const std::filesystem::path& path, std::string_view) override {
    created.push_back(path);
  }

  struct Call {
    DocKind kind;
    std::filesystem::path path;
    std::string title;
  };
  int children = 0;
  LoadResult result = Error{ErrorCode::Cancelled, {}};  // fails without a message
  std::vector<Call> loads;
  std::vector<std::filesystem::path> created;
};

LoadResult LoadedAs(DocKind kind) {
  Loaded result;
  result.document.kind = kind;
  return result;
}

class OpenProcedureTest : public ::testing::Test {
 protected:
  OpenProcedure Procedure() { return OpenProcedure(settings, dialogs, sink, host, "/work/here"); }

  Settings settings;
  FakeDialogs dialogs;
  RecordingSink sink;
  FakeHost host;
};

TEST_F(OpenProcedureTest, DialogStartsInTheFolderOfTheLastFileAndTheChoiceIsRemembered) {
  settings.LastFile(DocKind::GH) = "/old/place/GLOBAL.DAT";
  dialogs.answer = "/new/GLOBAL.DAT";
  host.result = LoadedAs(DocKind::GH);
  EXPECT_TRUE(Procedure().Run(DocKind::GH, OpenMode::WithDialog));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  const OpenDialogRequest& request = dialogs.requests[0];
  EXPECT_EQ(request.dialogTitle, "全体の履歴を開く");
  EXPECT_EQ(request.folder, "/old/place");
  EXPECT_EQ(request.proposedName, "GLOBAL.DAT");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "データファイル (*.DAT)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(settings.LastFile(DocKind::GH), "/new/GLOBAL.DAT");
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_EQ(host.loads[0].title, "GLOBAL.DAT");  // messages name the chosen file's name
  EXPECT_EQ(host.created, std::vector<std::filesystem::path>{"/new/GLOBAL.DAT"});
}

TEST_F(OpenProcedureTest, DialogTitlesAndFiltersPerKind) {
  EXPECT_EQ(OpenDialogFor(DocKind::Ca).dialogTitle, "キャッシュを開く");
  EXPECT_EQ(OpenDialogFor(DocKind::Ca).filters[0].pattern, "*.url");
  const OpenDialogRequest cookies = OpenDialogFor(DocKind::Co);
  EXPECT_EQ(cookies.dialogTitle, "クッキーを開く");
  ASSERT_EQ(cookies.filters.size(), 3u);
  EXPECT_EQ(cookies.filters[1].description, "Netscapeクッキー (*.TXT)");
  EXPECT_EQ(OpenDialogFor(DocKind::VL).dialogTitle, "リンクの表示歴を開く");
  EXPECT_EQ(OpenDialogFor(DocKind::VL).filters[0].description, "データファイル (*.DAT)");
}

TEST_F(OpenProcedureTest, RecentCommandSkipsTheDialogAndDefaultsToTheCurrentDirectory) {
  host.result = LoadedAs(DocKind::Ca);
  Procedure().Run(DocKind::Ca, OpenMode::Recent);
  EXPECT_TRUE(dialogs.requests.empty());
  ASSERT_EQ(host.loads.size(), 1u);
  EXPECT_EQ(host.loads[0].path, "/work/here/DCACHE4.URL");
  EXPECT_EQ(host.loads[0].title, "/work/here/DCACHE4.URL");  // the full path names it
}

TEST(SettingPathTest, WindowsFormsResolveAgainstTheCurrentDirectory) {
  EXPECT_EQ(ResolveSettingPath(".\\cache\\DCACHE4.URL", "/cwd"), "/cwd/cache/DCACHE4.URL");
  EXPECT_EQ(ResolveSettingPath(".\\", "/cwd"), "/cwd");
  EXPECT_EQ(ResolveSettingPath("/abs/GLOBAL.DAT", "/cwd"), "/abs/GLOBAL.DAT");
  EXPECT_EQ(ResolveSettingPath("GLOBAL.DAT", "/cwd"), "/cwd/GLOBAL.DAT");
}

TEST_F(OpenProcedureTest, CancelChangesNothingAndARefusedFileStaysRemembered) {
  const std::string before = settings.LastFile(DocKind::VL);
  Procedure().Run(DocKind::VL, OpenMode::WithDialog);
  EXPECT_EQ(settings.LastFile(DocKind::VL), before);
  EXPECT_TRUE(host.loads.empty());

  dialogs.answer = "/x/broken.dat";
  host.result = Error{ErrorCode::ReadErrorAt, {"broken.dat", "0"}};
  Procedure().Run(DocKind::VL, OpenMode::WithDialog);
  EXPECT_EQ(settings.LastFile(DocKind::VL), "/x/broken.dat");
  EXPECT_EQ(sink.texts, std::vector<std::string>{"broken.dat ファイルの読み込みエラー @ 0"});  // the loader's message only
  EXPECT_TRUE(host.created.empty());
}

TEST_F(OpenProcedureTest, MoreThanFourteenChildrenRefusesWithoutADialog) {
  host.children = 15;
  dialogs.answer = "/x/VLINK4.DAT";
  EXPECT_FALSE(Procedure().Run(DocKind::VL, OpenMode::WithDialog));
  EXPECT_FALSE(Procedure().Run(DocKind::VL, OpenMode::Recent));
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_TRUE(host.loads.empty());
  EXPECT_TRUE(sink.texts.empty());
  host.children = 14;
  EXPECT_TRUE(Procedure().Run(DocKind::VL, OpenMode::Recent));
}

TEST_F(OpenProcedureTest, CacheWithoutCachedFilesNamesTheIndexFolder) {
  dialogs.answer = "/p/cache4/DCACHE4.URL";
  host.result = Error{ErrorCode::NoCachedFiles, {}};
  Procedure().Run(DocKind::Ca, OpenMode::WithDialog);
  EXPECT_EQ(sink.texts, std::vector<std::string>{"/p/cache4 内にキャッシュされたファイルはありません。"});
  EXPECT_TRUE(host.created.empty());
}

TEST(WindowListTest, EntriesAreReopenedAsTheirTagSaysUntilAnUnknownTag) {
  IniFile ini;
  SaveWindowList(ini, {"Co,/a/COOKIES4.DAT", "GH,C:", "Ca,/a/cache/DCACHE4.URL", "XX,/a.dat", "VL,profile\\VLINK4.DAT"});
  EXPECT_EQ(ini.Get("KEMX", "SvFile01"), "Co,/a/COOKIES4.DAT");
  EXPECT_EQ(ini.Get("KEMX", "SvFile15"), "");  // emptied, the key kept

  FakeHost host;
  host.result = Error{ErrorCode::NoCachedFiles, {}};  // nothing loads; a cache reports its missing files
  RecordingSink sink;
  std::vector<bool> goOn;
  for (int number = 1; number <= 5; ++number) goOn.push_back(RestoreWindowListEntry(ini, number, host, sink, "/cwd"));
  EXPECT_EQ(goOn, (std::vector<bool>{true, true, true, false, true}));
  ASSERT_EQ(host.loads.size(), 3u);  // GH,C: (five characters) is skipped
  EXPECT_EQ(host.loads[0].kind, DocKind::Co);
  EXPECT_EQ(host.loads[0].title, "/a/COOKIES4.DAT");
  EXPECT_EQ(host.loads[1].kind, DocKind::Ca);
  EXPECT_EQ(host.loads[2].kind, DocKind::VL);
  EXPECT_EQ(host.loads[2].path, "/cwd/profile/VLINK4.DAT");  // relative, in the Windows form
  // On restore the message names the index itself, not its folder.
  EXPECT_EQ(sink.texts, std::vector<std::string>{"/a/cache/DCACHE4.URL 内にキャッシュされたファイルはありません。"});
}

}  // namespace
}  // namespace kemx
