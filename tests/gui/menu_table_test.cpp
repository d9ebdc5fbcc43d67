#include "menu_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <algorithm>

#include "action_table.h"
#include "command_numbers.h"
#include "gui/gui_test_app.h"
#include "ui_language.h"

namespace kemx {
namespace {

bool Offers(MenuKind kind, int command) {
  for (const MenuPopup& popup : MenuTable(kind))
    if (std::find(popup.commands.begin(), popup.commands.end(), command) != popup.commands.end()) return true;
  return false;
}

TEST(MenuTableTest, EveryItemHasTextAndTheWindowListGoesToTheWindowPopup) {
  for (MenuKind kind : {MenuKind::Init, MenuKind::Cache, MenuKind::Most}) {
    SCOPED_TRACE(static_cast<int>(kind));
    for (const MenuPopup& popup : MenuTable(kind)) {
      for (int command : popup.commands) {
        if (command != kSeparator) {
          EXPECT_FALSE(MenuItemText(command).empty()) << command;
        }
      }
    }
    EXPECT_EQ(MenuTable(kind)[WindowPopupPosition(kind)].title, kind == MenuKind::Init ? "ファイル(&F)" : "ウィンドウ(&W)");
  }
}

TEST(MenuTableTest, ACacheIsNeverSavedNorPastedIntoAndOnlyACacheHasFilesToDeleteOrCopy) {
  // Nor undone: its deletes remove the cached files on disk.
  for (int command : {command::kSave, command::kSaveAs, command::kDelete, command::kPaste, command::kUndo,
                      command::kRedo}) {
    EXPECT_FALSE(Offers(MenuKind::Cache, command)) << command;
    EXPECT_TRUE(Offers(MenuKind::Most, command)) << command;
  }
  for (int command : {command::kDeleteFiles, command::kCopyCachedFiles}) {
    EXPECT_TRUE(Offers(MenuKind::Cache, command)) << command;
    EXPECT_FALSE(Offers(MenuKind::Most, command)) << command;
  }
  // Without a window there is nothing to edit or close.
  for (int command : {command::kSave, command::kClose, command::kCopyTextMenu, command::kDeleteFiles})
    EXPECT_FALSE(Offers(MenuKind::Init, command)) << command;
}

TEST(MenuTableTest, TextsKeepMnemonicsAndShortcutText) {
  EXPECT_EQ(MenuItemText(15), "KEMXのオプション(&F)...\tAlt+P");
  EXPECT_EQ(MenuItemText(29), "ファイルを削除(&D)\tShift+Del");
  EXPECT_EQ(MenuItemText(20), "閉じる(&C)\tCtrl+F4");
  EXPECT_EQ(MenuItemText(22), "1 キャッシュをMRU表示(&1)");
  // Commands reached only by keys have no item.
  for (int command : {28, 40, 41, 58}) EXPECT_TRUE(MenuItemText(command).empty()) << command;
}

TEST(MenuTableTest, AcceleratorKeysReachTheirCommands) {
  const auto commandOf = [](const QKeySequence& keys) {
    std::vector<int> commands;
    for (const Accelerator& entry : AcceleratorTable())
      if (entry.keys == keys) commands.push_back(entry.command);
    return commands;
  };
  EXPECT_EQ(commandOf(QKeySequence(Qt::CTRL | Qt::Key_C)), std::vector<int>{command::kCopyTextKey});
  EXPECT_EQ(commandOf(QKeySequence(Qt::CTRL | Qt::Key_Z)), std::vector<int>{command::kUndo});
  EXPECT_EQ(commandOf(QKeySequence(Qt::CTRL | Qt::Key_Y)), std::vector<int>{command::kRedo});
  EXPECT_EQ(commandOf(QKeySequence(Qt::Key_1)), std::vector<int>{command::kPreviousWindow});
  EXPECT_EQ(commandOf(QKeySequence(Qt::Key_2)), std::vector<int>{command::kNextWindow});
  EXPECT_EQ(commandOf(QKeySequence(Qt::ALT | Qt::Key_P)), (std::vector<int>{command::kOptions, command::kOptions}));  // Alt+"P" and Alt+"p"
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

// The letter after the one "&" of a text, lower case; 0 for none or more than one.
QChar Mnemonic(const QString& text) {
  const QString visible = QString(text).replace(QStringLiteral("&&"), QString());
  const qsizetype at = visible.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= visible.size() || visible.indexOf(QLatin1Char('&'), at + 1) >= 0) return QChar();
  return visible[at + 1].toLower();
}

TEST(MenuTableTest, EnglishMnemonicsAreThereAndNeverCollideWithinAMenu) {
  test::GuiApp();
  ApplyLanguage(UiLanguage::English);
  for (MenuKind kind : {MenuKind::Init, MenuKind::Cache, MenuKind::Most}) {
    SCOPED_TRACE(static_cast<int>(kind));
    std::vector<QChar> bar;
    for (const MenuPopup& popup : MenuTable(kind)) {
      const QString title = MenuText(popup.title);
      EXPECT_NE(title, QString::fromUtf8(popup.title.data(), static_cast<qsizetype>(popup.title.size())));
      bar.push_back(Mnemonic(title));
      std::vector<QChar> items;
      for (int command : popup.commands) {
        if (command == kSeparator) continue;
        const QString text = MenuText(MenuItemText(command));
        items.push_back(Mnemonic(text));
        EXPECT_FALSE(items.back().isNull()) << text.toStdString();
        EXPECT_EQ(std::count(items.begin(), items.end(), items.back()), 1) << text.toStdString();
      }
    }
    for (QChar letter : bar) {
      EXPECT_FALSE(letter.isNull());
      EXPECT_EQ(std::count(bar.begin(), bar.end(), letter), 1) << QString(letter).toStdString();
    }
  }
  ApplyLanguage(UiLanguage::Japanese);
  EXPECT_EQ(MenuText(MenuItemText(command::kOptions)).toStdString(), "KEMXのオプション(&F)...\tAlt+P");
}

}  // namespace
}  // namespace kemx
