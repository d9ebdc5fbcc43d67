#include "frame_window.h"
#include "text_viewer_widget.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>
#include <memory>
#include <tuple>

#include "command_numbers.h"
#include "gui/gui_test_app.h"
#include "list_title.h"
#include "shell/file_helpers.h"
#include "support/gui_fixtures.h"
#include "support/temp_dir.h"
#include "ui_language.h"

namespace kemx {
namespace {

class FakeDialogs final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest&) override {
    ++opened;
    return answer;
  }
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest&) override { return std::nullopt; }

  std::optional<std::filesystem::path> answer;
  int opened = 0;
};

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

class FrameWindowTest : public ::testing::Test {
 protected:
  FrameWindowTest() {
    test::GuiApp();
    visitedLinks = dir.Write("VLINK4.DAT", test::VisitedLinksFile({"http://a.example/", "http://b.example/x"}));
    history = dir.Write("GLOBAL.DAT", test::GlobalHistoryFile({{"A", "http://a.example/", 1000000000},
                                                                {"B", "http://b.example/", 1010000000}}));
  }

  std::unique_ptr<FrameWindow> MakeFrame() {
    auto frame = std::make_unique<FrameWindow>(
        FrameContext{settings, ini, SettingsPath(), dir.Path(), dir.Path(), &dialogs, &sink});
    frame->resize(1000, 700);
    frame->show();
    test::PumpEvents();
    return frame;
  }

  std::filesystem::path SettingsPath() const { return dir.Path() / "KMX.INI"; }

  ListWindowWidget* Open(FrameWindow& frame, int command, const std::filesystem::path& path) {
    dialogs.answer = path;
    frame.Dispatch(command);
    test::PumpEvents();
    return frame.Windows().ActiveListWindow();
  }

  // The application-wide key of the frame that serves `keys`, as a key press would find it.
  static QAction* KeyAction(FrameWindow& frame, const QKeySequence& keys) {
    for (QAction* action : frame.actions())
      if (action->shortcutContext() == Qt::ApplicationShortcut && action->shortcuts().contains(keys)) return action;
    return nullptr;
  }

  // The checked entry of the window list in the ウィンドウ menu.
  static QString CheckedWindowEntry(FrameWindow& frame) {
    QMenu* popup = frame.Actions().Popups(MenuKind::Most)[2];
    emit popup->aboutToShow();
    for (QAction* item : popup->actions())
      if (item->isChecked() && item->data().toInt() >= command::kFirstWindowEntry) return item->text();
    return {};
  }

  std::vector<std::string> TitlesInCreationOrder(FrameWindow& frame) {
    std::vector<std::string> titles;
    for (QMdiSubWindow* sub : frame.Windows().SubWindows(QMdiArea::CreationOrder))
      titles.push_back(sub->windowTitle().toStdString());
    return titles;
  }

  test::TempDir dir;
  std::filesystem::path visitedLinks;
  std::filesystem::path history;
  IniFile ini;
  Settings settings;
  FakeDialogs dialogs;
  RecordingSink sink;
};

TEST_F(FrameWindowTest, OpenCommandShowsTheFileInAListWindowWithItsShortenedTitle) {
  auto frame = MakeFrame();
  ListWindowWidget* list = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Kind(), DocKind::VL);
  EXPECT_EQ(list->View().Document().recordCount, 2u);
  EXPECT_EQ(list->windowTitle().toStdString(), ShortenedTitle(PathText(visitedLinks)));
  EXPECT_EQ(settings.LastFile(DocKind::VL), PathText(visitedLinks));
  EXPECT_EQ(frame->Actions().Installed(), MenuKind::Most);
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();

  frame->Dispatch(command::kClose);
  test::PumpEvents();
  EXPECT_EQ(frame->ChildWindowCount(), 0);
  EXPECT_EQ(frame->Actions().Installed(), MenuKind::Init);
}

TEST_F(FrameWindowTest, ASettingsFileThatCannotBeWrittenIsReportedOnClosing) {
  const auto notAFolder = dir.Write("FILE", std::string("a file"));
  const auto settingsPath = notAFolder / "KMX.INI";
  {
    FrameWindow frame(FrameContext{settings, ini, settingsPath, dir.Path(), dir.Path(), &dialogs, &sink});
    test::PumpEvents();
    EXPECT_TRUE(sink.texts.empty());
  }
  EXPECT_EQ(sink.texts, std::vector<std::string>{PathText(settingsPath) + " への書き込みエラー"});
}

TEST_F(FrameWindowTest, NoMoreThanFifteenListWindows) {
  settings.LastFile(DocKind::GH) = PathText(history);
  auto frame = MakeFrame();
  for (int i = 0; i < 17; ++i) frame->Dispatch(command::kRecentGlobalHistory);
  test::PumpEvents();
  EXPECT_EQ(frame->ChildWindowCount(), 15);
  EXPECT_EQ(dialogs.opened, 0);
  Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  EXPECT_EQ(dialogs.opened, 0);  // refused before the dialog
  frame->Dispatch(command::kCloseAll);
  test::PumpEvents();
  EXPECT_EQ(frame->ChildWindowCount(), 0);
}

TEST_F(FrameWindowTest, WindowListIsSavedTopDownAndRestoredWithTheTopWindowLast) {
  {
    auto frame = MakeFrame();
    Open(*frame, command::kOpenVisitedLinks, visitedLinks);
    Open(*frame, command::kOpenGlobalHistory, history);
    EXPECT_TRUE(frame->close());
  }
  EXPECT_EQ(ini.Get("KEMX", "SvFile01"), "GH," + PathText(history));
  EXPECT_EQ(ini.Get("KEMX", "SvFile02"), "VL," + PathText(visitedLinks));
  EXPECT_EQ(ini.Get("KEMX", "SvFile03"), "");

  ini = IniFile::Load(SettingsPath());  // as the next run reads it
  settings = ReadAllSettings(ini);
  auto frame = MakeFrame();
  frame->StartRestore();
  test::PumpEvents(100);
  const std::vector<std::string> titles = TitlesInCreationOrder(*frame);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], ShortenedTitle(PathText(visitedLinks)));
  EXPECT_EQ(titles[1], ShortenedTitle(PathText(history)));
  ASSERT_NE(frame->Windows().ActiveListWindow(), nullptr);
  EXPECT_EQ(frame->Windows().ActiveListWindow()->Kind(), DocKind::GH);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(FrameWindowTest, AnUnknownTagEndsTheRestoreAndAMissingFileIsReportedOnly) {
  ini.Set("KEMX", "SvFile12", "VL," + PathText(dir.Path() / "gone.dat"));
  ini.Set("KEMX", "SvFile11", "GH,C:");
  ini.Set("KEMX", "SvFile10", "XX,C:\\a.dat");
  ini.Set("KEMX", "SvFile09", "VL," + PathText(visitedLinks));
  auto frame = MakeFrame();
  frame->StartRestore();
  test::PumpEvents(100);
  EXPECT_EQ(frame->ChildWindowCount(), 0);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_NE(sink.texts[0].find("gone.dat"), std::string::npos);
}

TEST_F(FrameWindowTest, PlusOnAFocusedHeaderCellWidensTheColumnAndTheWidthIsSaved) {
  int before = 0;
  int step = 0;
  {
    auto frame = MakeFrame();
    before = settings.Widths(DocKind::VL)[0];  // the default, as the frame fitted it to the font
    ListWindowWidget* list = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
    ASSERT_NE(list, nullptr);
    step = list->View().Metrics().aveCharWidth;
    test::PressKey(*list, Qt::Key_Plus, QStringLiteral("+"));  // on a row: nothing
    EXPECT_EQ(settings.Widths(DocKind::VL)[0], before);
    test::PressKey(*list, Qt::Key_Tab, QStringLiteral("\t"));
    test::PressKey(*list, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(settings.Widths(DocKind::VL)[0], before + step);
    EXPECT_EQ(list->View().Window().columnWidth[0], before + step);
  }
  // Destroying the frame writes all settings.
  const IniFile saved = IniFile::Load(SettingsPath());
  EXPECT_EQ(saved.GetInt("KEMX", "VLWidth0", 0), before + step);
  EXPECT_EQ(saved.Get("KEMX", "MainMax"), "0");
  EXPECT_FALSE(saved.Get("KEMX", "CheckCacheFiles").has_value());
}

TEST_F(FrameWindowTest, DocMaxMaximisesTheFirstWindowAndANewWindowFollowsAMaximisedOne) {
  settings.docMax = 1;
  auto frame = MakeFrame();
  ListWindowWidget* first = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->parentWidget()->isMaximized());
  ListWindowWidget* second = Open(*frame, command::kOpenGlobalHistory, history);
  ASSERT_EQ(frame->Windows().ActiveListWindow(), second);
  // As in MDI, only the active window is shown maximised; the other waits restored below it.
  EXPECT_TRUE(second->parentWidget()->isMaximized());
  EXPECT_FALSE(first->parentWidget()->isMaximized());
}

TEST_F(FrameWindowTest, AutomaticTilingTogglesAndTilesOneAboveTheOther) {
  auto frame = MakeFrame();
  Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  Open(*frame, command::kOpenGlobalHistory, history);
  frame->Dispatch(command::kAutoTileAbove);
  EXPECT_EQ(settings.docTile, 1);
  test::PumpEvents();
  const std::vector<QMdiSubWindow*> windows = frame->Windows().SubWindows(QMdiArea::StackingOrder);
  ASSERT_EQ(windows.size(), 2u);
  const int width = frame->Area().viewport()->width();
  for (QMdiSubWindow* sub : windows) EXPECT_EQ(sub->width(), width);
  // The top window first, at the top; the other right below it.
  EXPECT_EQ(windows[1]->geometry().top(), 0);
  EXPECT_EQ(windows[0]->geometry().top(), windows[1]->height());
  frame->Dispatch(command::kAutoTileSideBySide);
  EXPECT_EQ(settings.docTile, 2);
  frame->Dispatch(command::kAutoTileSideBySide);
  EXPECT_EQ(settings.docTile, 0);

  // Turned on while the active window is maximised: nothing moves yet.
  windows[1]->showMaximized();
  const QRect other = windows[0]->geometry();
  frame->Dispatch(command::kAutoTileSideBySide);
  test::PumpEvents();
  EXPECT_EQ(settings.docTile, 2);
  EXPECT_TRUE(windows[1]->isMaximized());
  EXPECT_EQ(windows[0]->geometry(), other);
}

TEST_F(FrameWindowTest, OpeningAPopupSetsTheItemStatesAndListsTheWindows) {
  auto frame = MakeFrame();
  ListWindowWidget* list = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ASSERT_NE(list, nullptr);
  const std::vector<QMenu*>& popups = frame->Actions().Popups(MenuKind::Most);
  QAction* copy = frame->Actions().MenuAction(command::kCopyTextMenu);
  emit popups[1]->aboutToShow();
  EXPECT_FALSE(copy->isEnabled());  // nothing selected
  frame->Dispatch(command::kSelectAll);
  emit popups[1]->aboutToShow();
  EXPECT_TRUE(copy->isEnabled());

  emit popups[2]->aboutToShow();
  const QList<QAction*> items = popups[2]->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.back()->text(), QStringLiteral("&1 ") + list->windowTitle());
  EXPECT_TRUE(items.back()->isChecked());
  emit popups[2]->aboutToShow();  // shown again: still one entry
  EXPECT_EQ(popups[2]->actions().size(), items.size());
}

TEST_F(FrameWindowTest, QuickReferenceOpensInUpToFiveWindows) {
  auto frame = MakeFrame();
  frame->Dispatch(command::kQuickReference);
  ASSERT_EQ(sink.texts.size(), 1u);  // no KEMXQWK.TXT yet
  EXPECT_EQ(sink.texts[0], PathText(dir.Path() / "KEMXQWK.TXT") + " を開けません");
  sink.texts.clear();

  dir.Write("KEMXQWK.TXT", std::string("\x83\x4E\x83\x43\x83\x62\x83\x4E F1\n"));  // クイック, code page 932
  for (int i = 0; i < 6; ++i) frame->Dispatch(command::kQuickReference);
  const std::vector<QWidget*> windows = frame->QuickReferences().Windows();
  ASSERT_EQ(windows.size(), 5u);
  EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("KEMXのクイックリファレンス"));
  EXPECT_EQ(static_cast<TextViewerWidget*>(windows[0])->State().Text(), "\x83\x4E\x83\x43\x83\x62\x83\x4E F1\n");
  EXPECT_EQ(sink.texts, std::vector<std::string>{"これ以上クイックリファレンスはありません。ウィンドウ一杯です。"});
  windows[2]->close();
  test::PumpEvents();
  sink.texts.clear();
  frame->Dispatch(command::kQuickReference);  // the freed slot is used again
  EXPECT_EQ(frame->QuickReferences().Windows().size(), 5u);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(FrameWindowTest, AFocusedTextWindowTakesTheCommands) {
  dir.Write("KEMXQWK.TXT", std::string("text"));
  auto frame = MakeFrame();
  ListWindowWidget* list = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  frame->Dispatch(command::kQuickReference);
  QWidget* viewer = frame->QuickReferences().Windows().at(0);
  viewer->activateWindow();
  viewer->setFocus();
  test::PumpEvents();
  ASSERT_EQ(QApplication::focusWidget(), viewer);
  frame->Dispatch(command::kSelectAll);  // the viewer's, not the list window's
  EXPECT_FALSE(list->View().AnySelected());
  frame->Dispatch(command::kNextWindow);  // from the viewer on to the list window
  test::PumpEvents();
  EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(FrameWindowTest, TwoAndOneMoveTheFocusAlongTheListWindows) {
  auto frame = MakeFrame();
  ListWindowWidget* first = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ListWindowWidget* second = Open(*frame, command::kOpenGlobalHistory, history);
  ASSERT_EQ(frame->Windows().ActiveListWindow(), second);
  frame->Dispatch(command::kNextWindow);
  test::PumpEvents();
  EXPECT_EQ(frame->Windows().ActiveListWindow(), first);
  EXPECT_EQ(frame->Actions().Installed(), MenuKind::Most);
  frame->Dispatch(command::kPreviousWindow);
  test::PumpEvents();
  EXPECT_EQ(frame->Windows().ActiveListWindow(), second);
}

TEST_F(FrameWindowTest, CtrlF4ClosesTheActiveListWindowWhereverTheFocusIs) {
  dir.Write("KEMXQWK.TXT", std::string("text"));
  auto frame = MakeFrame();
  Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ListWindowWidget* second = Open(*frame, command::kOpenGlobalHistory, history);
  QAction* ctrlF4 = KeyAction(*frame, QKeySequence(Qt::CTRL | Qt::Key_F4));
  ASSERT_NE(ctrlF4, nullptr);
  ASSERT_EQ(frame->Windows().ActiveListWindow(), second);
  ctrlF4->trigger();
  test::PumpEvents();
  ASSERT_EQ(frame->ChildWindowCount(), 1);
  EXPECT_EQ(frame->Windows().ActiveListWindow()->Kind(), DocKind::VL);

  // The MDI keys come before a text window's own commands.
  frame->Dispatch(command::kQuickReference);
  QWidget* viewer = frame->QuickReferences().Windows().at(0);
  viewer->activateWindow();
  viewer->setFocus();
  test::PumpEvents();
  ASSERT_EQ(QApplication::focusWidget(), viewer);
  ctrlF4->trigger();
  test::PumpEvents();
  EXPECT_EQ(frame->ChildWindowCount(), 0);
  EXPECT_EQ(frame->QuickReferences().Windows().size(), 1u);
}

TEST_F(FrameWindowTest, AltF4ClosesTheActiveTextWindowOrElseTheFrameAsTheExitCommand) {
  dir.Write("KEMXQWK.TXT", std::string("text"));
  auto frame = MakeFrame();
  Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  QAction* altF4 = KeyAction(*frame, QKeySequence(Qt::ALT | Qt::Key_F4));
  ASSERT_NE(altF4, nullptr);
  frame->Dispatch(command::kQuickReference);
  QWidget* viewer = frame->QuickReferences().Windows().at(0);
  viewer->activateWindow();
  viewer->setFocus();
  test::PumpEvents();
  altF4->trigger();
  test::PumpEvents();
  EXPECT_TRUE(frame->QuickReferences().Windows().empty());
  EXPECT_TRUE(frame->isVisible());

  frame->activateWindow();
  test::PumpEvents();
  altF4->trigger();
  test::PumpEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->ChildWindowCount(), 0);
  EXPECT_EQ(ini.Get("KEMX", "SvFile01"), "VL," + PathText(visitedLinks));  // the window list of closing
}

TEST_F(FrameWindowTest, TheWindowReachedFromAMaximisedOneComesUpMaximisedAndNamedAlike) {
  auto frame = MakeFrame();
  ListWindowWidget* first = Open(*frame, command::kOpenVisitedLinks, visitedLinks);
  ListWindowWidget* second = Open(*frame, command::kOpenGlobalHistory, history);
  second->parentWidget()->showMaximized();
  test::PumpEvents();
  for (const auto& [command, expected, other] :
       {std::tuple{command::kNextWindow, first, second}, std::tuple{command::kPreviousWindow, second, first}}) {
    frame->Dispatch(command);
    test::PumpEvents();
    ASSERT_EQ(frame->Windows().ActiveListWindow(), expected);
    EXPECT_TRUE(expected->parentWidget()->isMaximized());
    EXPECT_FALSE(other->parentWidget()->isMaximized());
    EXPECT_TRUE(frame->windowTitle().contains(expected->windowTitle())) << frame->windowTitle().toStdString();
    EXPECT_FALSE(frame->windowTitle().contains(other->windowTitle())) << frame->windowTitle().toStdString();
    EXPECT_TRUE(CheckedWindowEntry(*frame).endsWith(expected->windowTitle()))
        << CheckedWindowEntry(*frame).toStdString();
  }
}

TEST_F(FrameWindowTest, NewWindowsCascadeInsideTheArea) {
  auto frame = MakeFrame();
  const QRect space = frame->Area().viewport()->rect();
  std::vector<QPoint> corners;
  for (int i = 0; i < 12; ++i) {
    Open(*frame, i % 2 ? command::kOpenGlobalHistory : command::kOpenVisitedLinks, i % 2 ? history : visitedLinks);
    const QRect placed = frame->Windows().SubWindows(QMdiArea::CreationOrder).back()->geometry();
    EXPECT_TRUE(space.contains(placed)) << i << ": " << placed.x() << "," << placed.y() << " " << placed.width()
                                        << "x" << placed.height();
    corners.push_back(placed.topLeft());
  }
  // Each window steps down and right from the one before, until the next step would leave the area.
  EXPECT_EQ(corners[0], QPoint(0, 0));
  EXPECT_GT(corners[1].y(), corners[0].y());
  EXPECT_GT(corners[1].x(), corners[0].x());
  EXPECT_TRUE(std::find(corners.begin() + 1, corners.end(), QPoint(0, 0)) != corners.end());
}

std::vector<std::string> MenuBarTitles(FrameWindow& frame) {
  std::vector<std::string> titles;
  for (QAction* action : frame.menuBar()->actions()) titles.push_back(action->text().toStdString());
  return titles;
}

TEST_F(FrameWindowTest, SwitchingTheLanguageRetranslatesMenusTextWindowsAndTheQuickReference) {
  dir.Write("KEMXQWK.TXT", std::string("quick\n"));
  auto frame = MakeFrame();
  ASSERT_NE(Open(*frame, command::kOpenVisitedLinks, visitedLinks), nullptr);
  frame->Dispatch(command::kQuickReference);
  test::PumpEvents();
  const std::vector<QWidget*> viewers = frame->QuickReferences().Windows();
  ASSERT_EQ(viewers.size(), 1u);
  using Titles = std::vector<std::string>;
  EXPECT_EQ(MenuBarTitles(*frame), (Titles{"ファイル(&F)", "編集(&E)", "ウィンドウ(&W)", "ヘルプ(&H)"}));

  ApplyLanguage(UiLanguage::English);
  test::PumpEvents();
  EXPECT_EQ(MenuBarTitles(*frame), (Titles{"&File", "&Edit", "&Window", "&Help"}));
  EXPECT_EQ(frame->Actions().MenuAction(command::kSaveAsText)->text().toStdString(), "Save as &Text...\tF12");
  EXPECT_EQ(viewers[0]->windowTitle().toStdString(), "KEMX Quick Reference");
  // The menus of the other kinds follow as well.
  frame->Dispatch(command::kClose);
  test::PumpEvents();
  EXPECT_EQ(MenuBarTitles(*frame), (Titles{"&File", "&Window", "&Help"}));

  // The English quick reference where there is one, else the Japanese one.
  const auto shownText = [&] {
    frame->Dispatch(command::kQuickReference);
    return static_cast<TextViewerWidget*>(frame->QuickReferences().Windows().back())->State().Text();
  };
  EXPECT_EQ(shownText(), "quick\n");
  dir.Write("KEMXQWKE.TXT", std::string("English\n"));
  EXPECT_EQ(shownText(), "English\n");
  EXPECT_TRUE(sink.texts.empty());

  ApplyLanguage(UiLanguage::Japanese);
  test::PumpEvents();
  EXPECT_EQ(MenuBarTitles(*frame), (Titles{"ファイル(&F)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  EXPECT_EQ(shownText(), "quick\n");
  EXPECT_EQ(viewers[0]->windowTitle().toStdString(), "KEMXのクイックリファレンス");
}

}  // namespace
}  // namespace kemx
