#pragma once
// Which items of a list window's menus are enabled and checked when a menu
// opens, and the checks of the frame's own menu. The menus themselves (texts,
// order) are the gui's.
#include <vector>

#include "shell/doc_kind.h"

namespace kemx {

struct MenuItemState {
  int command;
  bool enabled;
  bool checked;

  bool operator==(const MenuItemState&) const = default;
};

struct ListMenuInput {
  DocKind kind = DocKind::VL;
  bool anyRowSelected = false;
  bool clipboardHasPrivateFormat = false;  // "CF_KEMCOOKIE" for cookies, "CF_KMXVLCAGH" for the others
  int mdiChildCount = 0;
  int autoTile = 0;                // 0 off, 1 one above the other, 2 side by side
  bool filePathIsText = false;     // filePath ends with ".txt", ASCII case ignored
  bool canUndo = false;            // the window's edit history has a step to undo
  bool canRedo = false;            // ... or to redo
  int browserIsRunning = 0;        // BrowserIsRunning(changedOnDisk, ...); read only for a
                                   // cache window with a selected row
};

// Every command of the window's menu (MdiMenuCache for a cache window,
// MdiMenuMost for the others) whose state the window sets, each once.
std::vector<MenuItemState> ListMenuStates(const ListMenuInput& input);

// MdiMenuInit, when no list window is active: the two automatic tiling items.
std::vector<MenuItemState> InitialMenuStates(int autoTile);

}  // namespace kemx
