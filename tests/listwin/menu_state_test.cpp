/*
 * Checks which commands the list menus hold, and which are grayed or checked, for a given window
 * state. ListMenuStates turns a ListMenuInput into a list of items, and InitialMenuStates gives a
 * shorter list from the auto-tile setting alone. Two helpers reshape those lists into a map or a
 * set, so the cases compare by command number and the order of items does not matter.
 */
#include "listwin/menu_state.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kemx {
namespace {

// Also a check in itself: emplace refuses a command already in the map, so a list naming a command
// twice fails here.
std::map<int, MenuItemState> ByCommand(const std::vector<MenuItemState>& items) {
  std::map<int, MenuItemState> map;
  for (const MenuItemState& item : items) EXPECT_TRUE(map.emplace(item.command, item).second) << item.command;
  return map;
}

// Holds just the disabled commands, so an item wrongly grayed and one wrongly left enabled both
// show up as a difference between sets.
std::set<int> Grayed(const ListMenuInput& input) {
  std::set<int> grayed;
  for (const MenuItemState& item : ListMenuStates(input))
    if (!item.enabled) grayed.insert(item.command);
  return grayed;
}

TEST(ListMenuStates, EachMenuHoldsItsOwnCommands) {
  std::set<int> most, cache;
  for (const auto& [command, item] : ByCommand(ListMenuStates({.kind = DocKind::GH}))) most.insert(command);
  for (const auto& [command, item] : ByCommand(ListMenuStates({.kind = DocKind::Ca}))) cache.insert(command);
  // The cache menu lacks 16, 17, 30, 34, 36 and 37, and has 19 and 29 that the history menu does
  // not.
  EXPECT_EQ(most,
            (std::set<int>{10, 11, 12, 14, 16, 17, 18, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 36, 37, 56, 57}));
  EXPECT_EQ(cache, (std::set<int>{10, 11, 12, 14, 18, 19, 22, 23, 24, 25, 26, 27, 29, 31, 32, 33, 56, 57}));
}

TEST(ListMenuStates, GrayedItems) {
  // The commands that turn gray once 15 child windows exist; at 14 they are still enabled.
  const std::set<int> open{10, 11, 12, 14, 22, 23, 24, 25, 26};
  struct Case {
    const char* name;
    ListMenuInput input;
    std::set<int> grayed;
  } cases[] = {
      {"history, nothing selected, no clipboard, nothing to undo", {.kind = DocKind::GH}, {27, 30, 32, 34, 36, 37}},
      {"history, selection, clipboard, steps both ways",
       {.kind = DocKind::GH,
        .anyRowSelected = true,
        .clipboardHasPrivateFormat = true,
        .canUndo = true,
        .canRedo = true},
       {}},
      {"history, a step to undo only", {.kind = DocKind::GH, .anyRowSelected = true, .canUndo = true}, {34, 37}},
      {"history, a step to redo only", {.kind = DocKind::GH, .anyRowSelected = true, .canRedo = true}, {34, 36}},
      // Only a cookie window keeps its imported text file from Save.
      {"visited links from a .txt path",
       {.kind = DocKind::VL, .anyRowSelected = true, .filePathIsText = true},
       {34, 36, 37}},
      {"imported cookies", {.kind = DocKind::Co, .anyRowSelected = true, .filePathIsText = true}, {16, 34, 36, 37}},
      {"cache, nothing selected, browser running", {.kind = DocKind::Ca, .browserIsRunning = 1}, {19, 27, 29, 32}},
      {"cache, selection, browser running", {.kind = DocKind::Ca, .anyRowSelected = true, .browserIsRunning = 1}, {29}},
      {"cache, selection, browser not running", {.kind = DocKind::Ca, .anyRowSelected = true}, {}},
      {"14 windows still allow opening",
       {.kind = DocKind::Co, .anyRowSelected = true, .mdiChildCount = 14},
       {34, 36, 37}},
  };
  // Fields a case leaves out keep their defaults. For the history window 27, 30 and 32 wait for a
  // selection, 34 for the private clipboard format, 36 for a step to undo and 37 for one to redo.
  for (const Case& c : cases) EXPECT_EQ(Grayed(c.input), c.grayed) << c.name;

  std::set<int> fifteen = open;
  // With a row selected but no clipboard data and nothing to undo or redo, these three are gray
  // whatever the window count.
  fifteen.insert({34, 36, 37});
  EXPECT_EQ(Grayed({.kind = DocKind::VL, .anyRowSelected = true, .mdiChildCount = 15}), fifteen);
  // The cache menu has no 34, 36 or 37, so they cannot appear among its grayed commands.
  fifteen.erase(34);
  fifteen.erase(36);
  fifteen.erase(37);
  EXPECT_EQ(Grayed({.kind = DocKind::Ca, .anyRowSelected = true, .mdiChildCount = 15}), fifteen);
}

TEST(MenuStates, AutoTileChecksOneItemAtMost) {
  struct Case {
    int autoTile;
    bool checked56;
    bool checked57;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
  for (const Case& c : cases) {
    for (const auto& items : {ListMenuStates({.kind = DocKind::Ca, .autoTile = c.autoTile}),
                              ListMenuStates({.kind = DocKind::Co, .autoTile = c.autoTile}),
                              InitialMenuStates(c.autoTile)}) {
      auto map = ByCommand(items);
      EXPECT_EQ(map.at(56).checked, c.checked56) << c.autoTile;
      EXPECT_EQ(map.at(57).checked, c.checked57) << c.autoTile;
      // Counted over the whole list, so a check mark on some item other than 56 and 57 would be
      // noticed too.
      int checks = 0;
      for (const MenuItemState& item : items) checks += item.checked;
      EXPECT_EQ(checks, c.checked56 + c.checked57);
    }
  }
  // The loop has found 56 and 57 in this list without duplicates, so a size of two means it holds
  // nothing else.
  EXPECT_EQ(InitialMenuStates(0).size(), 2u);
}

}  // namespace
}  // namespace kemx
