#include "menu_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>

#include "action_table.h"
#include "gui/gui_test_app.h"

namespace kemx {
namespace {

struct MenuCase {
  const char* name;
  MenuKind kind;
  std::vector<std::vector<int>> popups;
};

// The three menus as the frame loads them: command numbers per popup, 0 a separator.
const MenuCase kMenus[] = {
    {"MdiMenuInit",
     MenuKind::Init,
     {{10, 11, 12, 14, 0, 15, 0, 22, 23, 24, 25, 0, 21}, {56, 57}, {60, 61}}},
    {"MdiMenuCache",
     MenuKind::Cache,
     {{29, 19, 0, 10, 11, 12, 14, 20, 0, 15, 0, 22, 23, 24, 25, 0, 21},
      {27, 31, 32, 0, 18, 0, 33},
      {53, 51, 52, 54, 0, 56, 57, 0, 55},
      {60, 61}}},
    {"MdiMenuMost",
     MenuKind::Most,
     {{16, 17, 18, 0, 10, 11, 12, 14, 20, 0, 15, 0, 22, 23, 24, 25, 0, 21},
      {27, 34, 30, 31, 32, 0, 33},
      {53, 51, 52, 54, 0, 56, 57, 0, 55},
      {60, 61}}},
};

TEST(MenuTableTest, EachMenuHoldsItsCommandsInOrderAndEveryItemHasText) {
  for (const MenuCase& menu : kMenus) {
    SCOPED_TRACE(menu.name);
    const std::vector<MenuPopup>& table = MenuTable(menu.kind);
    ASSERT_EQ(table.size(), menu.popups.size());
    for (size_t p = 0; p < table.size(); ++p) {
      EXPECT_EQ(table[p].commands, menu.popups[p]);
      for (int command : table[p].commands)
        if (command != kSeparator) EXPECT_FALSE(MenuItemText(command).empty()) << command;
    }
    EXPECT_EQ(table[WindowPopupPosition(menu.kind)].title, menu.kind == MenuKind::Init ? "ファイル(&F)" : "ウィンドウ(&W)");
  }
}

TEST(MenuTableTest, TextsKeepMnemonicsAndShortcutText) {
  EXPECT_EQ(MenuItemText(15), "KEMXのオプション(&F)...\tAlt+P");
  EXPECT_EQ(MenuItemText(29), "ファイルを削除(&D)\tShift+Del");
  EXPECT_EQ(MenuItemText(20), "閉じる(&C)\tCtrl+F4");
  EXPECT_EQ(MenuItemText(22), "1 キャッシュをMRU表示(&1)");
  // Commands reached only by keys have no item.
  for (int command : {28, 40, 41, 58}) EXPECT_TRUE(MenuItemText(command).empty()) << command;
}

TEST(MenuTableTest, AcceleratorTableHasItsTwentyOneEntries) {
  const std::vector<Accelerator>& table = AcceleratorTable();
  std::vector<int> commands;
  for (const Accelerator& entry : table) commands.push_back(entry.command);
  EXPECT_EQ(commands, (std::vector<int>{53, 51, 52, 58, 28, 31, 32, 33, 34, 30, 29, 60, 16, 17, 18, 15, 15, 41, 40,
                                        41, 40}));
  EXPECT_EQ(table[4].keys, QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(table[19].keys, QKeySequence(Qt::Key_1));
  EXPECT_EQ(table[20].keys, QKeySequence(Qt::Key_2));
}

TEST(ActionTableTest, ShortcutsAreApplicationWideAndNeverAmbiguous) {
  test::GuiApp();
  QMainWindow owner;
  std::vector<int> dispatched;
  std::vector<int> systemKeys;
  ActionTable actions(
      owner, [&](int command) { dispatched.push_back(command); }, [](MenuKind, int, QMenu&) {},
      [&](int command) { systemKeys.push_back(command); });
  QAction* options = actions.ShortcutAction(15);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->shortcuts().size(), 1);  // Alt+"P" and Alt+"p" are one sequence
  EXPECT_EQ(options->shortcutContext(), Qt::ApplicationShortcut);
  QAction* previous = actions.ShortcutAction(41);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_1), QKeySequence(Qt::Key_1)}));
  // A menu item carries no shortcut of its own, so no key is claimed twice.
  ASSERT_NE(actions.MenuAction(31), nullptr);
  EXPECT_TRUE(actions.MenuAction(31)->shortcuts().isEmpty());
  actions.MenuAction(31)->trigger();
  actions.ShortcutAction(28)->trigger();
  EXPECT_EQ(dispatched, (std::vector<int>{31, 28}));

  // Ctrl+F4 and Alt+F4 go their own way, and no accelerator claims them.
  for (QAction* action : owner.actions()) {
    if (action->shortcutContext() != Qt::ApplicationShortcut) continue;
    if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)) ||
        action->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_F4)))
      action->trigger();
  }
  EXPECT_EQ(dispatched.size(), 2u);
  EXPECT_EQ(systemKeys, (std::vector<int>{20, 21}));
}

TEST(ActionTableTest, InstallPutsTheKindsPopupsOnTheMenuBar) {
  test::GuiApp();
  QMainWindow owner;
  ActionTable actions(owner, [](int) {}, [](MenuKind, int, QMenu&) {}, [](int) {});
  actions.Install(*owner.menuBar(), MenuKind::Cache);
  QStringList titles;
  for (QAction* action : owner.menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "編集(&E)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  actions.Install(*owner.menuBar(), MenuKind::Init);
  EXPECT_EQ(owner.menuBar()->actions().size(), 3);
}

}  // namespace
}  // namespace kemx
