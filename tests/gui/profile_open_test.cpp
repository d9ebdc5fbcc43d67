// Whole profiles and files opened by path: the profile command, drops on the
// frame and the folders and files of the command line.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "command_line_paths.h"
#include "command_numbers.h"
#include "frame_window.h"
#include "gui/gui_test_app.h"
#include "shell/file_helpers.h"
#include "support/cache_builder.h"
#include "support/cookie_builder.h"
#include "support/gui_fixtures.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

class FakeDialogs final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest&) override { return std::nullopt; }
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest&) override { return std::nullopt; }
  std::optional<std::filesystem::path> ChooseFolder(const FolderDialogRequest& request) override {
    folderRequests.push_back(request);
    return folder;
  }

  std::optional<std::filesystem::path> folder;
  std::vector<FolderDialogRequest> folderRequests;
};

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// A profile with every file KEMX opens, names in mixed case, beside a second
// cache and files of other names that a profile open leaves alone.
class ProfileOpenTest : public ::testing::Test {
 protected:
  ProfileOpenTest() {
    test::GuiApp();
    using test::operator+;
    std::filesystem::create_directories(dir.Path() / "Profile" / "Cache");
    std::filesystem::create_directories(dir.Path() / "Profile" / "opcache");
    const test::Bytes cache =
        test::CacheIndexBuilder().Entry({"http://a.example/x.gif", "opr00001.gif", "image/gif", 0, 1041379200}).Build();
    dir.Write("Profile/Cache/dcache4.Url", cache);
    dir.Write("Profile/Cache/opr00001.gif", std::string("GIF89a"));
    dir.Write("Profile/opcache/DCACHE4.URL", cache);
    dir.Write("Profile/opcache/opr00001.gif", std::string("GIF89a"));
    dir.Write("Profile/Global.DAT", test::GlobalHistoryFile({{"A", "http://a.example/", 1000000000}}));
    dir.Write("Profile/global_HISTORY.dat", test::GlobalHistoryFile({{"B", "http://b.example/", 1010000000}}));
    dir.Write("Profile/vLink4.dat", test::VisitedLinksFile({"http://a.example/"}));
    dir.Write("Profile/Cookies4.Dat", test::CookieHeaderBytes() + test::DomainHeader("com") + test::Raw({0x85}) +
                                          test::DomainHeader("example") +
                                          test::Cookie(test::CookieFields("id", "1", 2000000000, 1041379440)) +
                                          test::Raw({0x85, 0x84, 0x84}));
    dir.Write("Profile/notes.bin", std::string("not for KEMX"));
    std::filesystem::create_directories(dir.Path() / "Empty");
  }

  std::filesystem::path Profile() const { return dir.Path() / "Profile"; }

  std::unique_ptr<FrameWindow> MakeFrame() {
    auto frame = std::make_unique<FrameWindow>(
        FrameContext{settings, ini, dir.Path() / "KMX.INI", dir.Path(), dir.Path(), &dialogs, &sink});
    frame->resize(1000, 700);
    frame->show();
    test::PumpEvents();
    return frame;
  }

  struct Window {
    DocKind kind;
    std::string file;  // the name in the profile
    QRect geometry;
  };

  static std::vector<Window> Windows(FrameWindow& frame) {
    std::vector<Window> windows;
    for (QMdiSubWindow* sub : frame.Windows().SubWindows(QMdiArea::CreationOrder)) {
      const auto* list = qobject_cast<ListWindowWidget*>(sub->widget());
      windows.push_back({list->Kind(), PathText(list->View().Window().filePath.filename()), sub->geometry()});
    }
    return windows;
  }

  static std::vector<std::string> Files(FrameWindow& frame) {
    std::vector<std::string> files;
    for (const Window& window : Windows(frame)) files.push_back(window.file);
    return files;
  }

  // A drop of local files and folders on `target` (the frame or a widget in it), sent as the
  // platform sends it, and the posted open that follows.
  static bool Drop(QWidget& target, const std::vector<std::filesystem::path>& paths) {
    QList<QUrl> urls;
    for (const std::filesystem::path& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(PathText(path))));
    QMimeData data;
    data.setUrls(urls);
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    test::PumpEvents();
    return drop.isAccepted();
  }

  test::TempDir dir;
  IniFile ini;
  Settings settings;
  FakeDialogs dialogs;
  RecordingSink sink;
};

const std::vector<std::string> kProfileFiles{"Global.DAT", "global_HISTORY.dat", "vLink4.dat", "Cookies4.Dat",
                                             "dcache4.Url"};

TEST_F(ProfileOpenTest, TheProfileCommandOpensEachKnownFileInAWindowAndTilesThem) {
  settings.LastFile(DocKind::Co) = PathText(dir.Path() / "Before" / "COOKIES4.DAT");
  auto frame = MakeFrame();
  dialogs.folder = Profile();
  frame->Dispatch(command::kOpenProfile);
  test::PumpEvents();
  ASSERT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_EQ(dialogs.folderRequests[0].dialogTitle, "プロファイルを開く");
  EXPECT_EQ(dialogs.folderRequests[0].folder, dir.Path() / "Before");  // where the last cookie file was
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();

  const std::vector<Window> windows = Windows(*frame);
  EXPECT_EQ(Files(*frame), kProfileFiles);
  ASSERT_EQ(windows.size(), 5u);
  const DocKind kinds[] = {DocKind::GH, DocKind::GH, DocKind::VL, DocKind::Co, DocKind::Ca};
  const QRect area(QPoint(0, 0), frame->Area().contentsRect().size());
  for (size_t i = 0; i < windows.size(); ++i) {
    EXPECT_EQ(windows[i].kind, kinds[i]) << windows[i].file;
    // Tiled: within the area, side by side with none over another.
    EXPECT_TRUE(area.contains(windows[i].geometry)) << windows[i].file;
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(windows[i].geometry.intersects(windows[j].geometry)) << windows[i].file << " " << windows[j].file;
  }
  // Each opened as through its menu item: the file is remembered for its recent item.
  EXPECT_EQ(settings.LastFile(DocKind::Ca), PathText(Profile() / "Cache" / "dcache4.Url"));
  EXPECT_EQ(settings.LastFile(DocKind::GH), PathText(Profile() / "global_HISTORY.dat"));

  dialogs.folder.reset();  // cancelled: nothing more
  frame->Dispatch(command::kOpenProfile);
  test::PumpEvents();
  EXPECT_EQ(Windows(*frame).size(), 5u);
}

TEST_F(ProfileOpenTest, DroppedFoldersOpenAsProfilesAndDroppedFilesByTheirNames) {
  auto frame = MakeFrame();
  EXPECT_TRUE(Drop(*frame, {Profile()}));
  EXPECT_EQ(Files(*frame), kProfileFiles);
  EXPECT_TRUE(sink.texts.empty());

  // Dropped on a list window, the files reach the frame. A second cache opens when its index is
  // dropped itself; a name of no kind and a folder without the files are told, and the rest opens.
  QWidget* onAList = frame->Windows().ActiveListWindow()->viewport();
  EXPECT_TRUE(Drop(*onAList, {Profile() / "notes.bin"}));
  frame->Dispatch(command::kCloseAll);
  test::PumpEvents();
  sink.texts.clear();
  EXPECT_TRUE(Drop(frame->Area(), {Profile() / "opcache" / "DCACHE4.URL", Profile() / "notes.bin", dir.Path() / "Empty",
                            Profile() / "vLink4.dat"}));
  EXPECT_EQ(Files(*frame), (std::vector<std::string>{"DCACHE4.URL", "vLink4.dat"}));
  EXPECT_EQ(Windows(*frame)[0].kind, DocKind::Ca);
  EXPECT_EQ(sink.texts,
            (std::vector<std::string>{
                PathText(Profile() / "notes.bin") +
                    " の種類がファイル名から分かりません。ファイルメニューの開くコマンドで開いてください。",
                PathText(dir.Path() / "Empty") +
                    " にはKEMXが開くファイル (COOKIES4.DAT, VLINK4.DAT, GLOBAL.DAT, global_history.dat, "
                    "cache/DCACHE4.URL) がありません。"}));
}

TEST_F(ProfileOpenTest, ADragOfNoLocalFileIsRefused) {
  auto frame = MakeFrame();
  QMimeData data;
  data.setUrls({QUrl(QStringLiteral("http://a.example/COOKIES4.DAT"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(frame.get(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST_F(ProfileOpenTest, TheWindowLimitHoldsForAProfileAndRefusesTheCommandBeforeItsDialog) {
  settings.LastFile(DocKind::VL) = PathText(Profile() / "vLink4.dat");
  auto frame = MakeFrame();
  for (int i = 0; i < 12; ++i) frame->Dispatch(command::kRecentVisitedLinks);
  test::PumpEvents();
  ASSERT_EQ(frame->ChildWindowCount(), 12);
  dialogs.folder = Profile();
  frame->Dispatch(command::kOpenProfile);
  test::PumpEvents();
  // The first three of the profile fill the list of 15; the rest is refused without a word.
  const std::vector<std::string> files = Files(*frame);
  ASSERT_EQ(files.size(), 15u);
  EXPECT_EQ(std::vector<std::string>(files.begin() + 12, files.end()),
            (std::vector<std::string>{"Global.DAT", "global_HISTORY.dat", "vLink4.dat"}));
  EXPECT_TRUE(sink.texts.empty());

  frame->Dispatch(command::kOpenProfile);
  EXPECT_TRUE(Drop(*frame, {Profile()}));
  EXPECT_EQ(dialogs.folderRequests.size(), 1u);
  EXPECT_EQ(frame->ChildWindowCount(), 15);
}

TEST_F(ProfileOpenTest, TheCommandLineNamesFoldersAndFilesAfterAnyFirstSettingsFile) {
  const std::filesystem::path cwd = dir.Path();
  const struct {
    std::vector<const char*> arguments;
    std::vector<std::filesystem::path> paths;
  } cases[] = {
      {{}, {}},
      {{"my.ini"}, {}},
      {{"Profile"}, {cwd / "Profile"}},
      {{"conf/x.INI", "Profile", "/abs/VLINK4.DAT"}, {cwd / "Profile", "/abs/VLINK4.DAT"}},
      {{"Profile", "late.ini"}, {cwd / "Profile", cwd / "late.ini"}},  // only the first can be the settings
  };
  for (const auto& c : cases) EXPECT_EQ(CommandLinePaths(c.arguments, cwd), c.paths) << c.arguments.size();

  auto frame = MakeFrame();
  const std::vector<const char*> arguments{"kemx.ini", "Profile", "Profiel"};
  frame->StartOpening(CommandLinePaths(arguments, cwd));
  test::PumpEvents();
  EXPECT_EQ(Files(*frame), kProfileFiles);
  EXPECT_EQ(sink.texts, std::vector<std::string>{PathText(cwd / "Profiel") + " を開けません"});
}

// The README's example: `kemx examples/profile`.
TEST_F(ProfileOpenTest, TheBundledExampleProfileOpensWhole) {
  auto frame = MakeFrame();
  frame->StartOpening({KEMX_EXAMPLE_PROFILE});
  test::PumpEvents();
  EXPECT_EQ(Files(*frame), (std::vector<std::string>{"GLOBAL.DAT", "VLINK4.DAT", "COOKIES4.DAT", "DCACHE4.URL"}));
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ProfileOpenTest, RecentItemsNameTheirFiles) {
  settings.LastFile(DocKind::Co) = "C:\\Opera\\Tom & Jerry.txt";
  settings.LastFile(DocKind::GH) = "";
  auto frame = MakeFrame();
  const auto itemTexts = [&] {
    QMenu* file = frame->menuBar()->actions().front()->menu();
    emit file->aboutToShow();
    std::vector<std::string> texts;
    for (int command : {command::kRecentCache, command::kRecentCookies, command::kRecentGlobalHistory,
                        command::kRecentVisitedLinks})
      texts.push_back(frame->Actions().MenuAction(command)->text().toStdString());
    return texts;
  };
  EXPECT_EQ(itemTexts(), (std::vector<std::string>{"1 キャッシュをMRU表示(&1) — DCACHE4.URL",
                                                   "2 クッキーをMRU表示(&2) — Tom && Jerry.txt",
                                                   "3 全体の履歴をMRU表示(&3)", "4 リンクの表示歴をMRU表示(&4) — VLINK4.DAT"}));
  EXPECT_TRUE(Drop(*frame, {Profile() / "vLink4.dat"}));
  EXPECT_EQ(itemTexts()[3], "4 リンクの表示歴をMRU表示(&4) — vLink4.dat");  // from the menu of a list window too
}

}  // namespace
}  // namespace kemx
