#pragma once
// The one table of the three menus (MdiMenuInit, MdiMenuCache, MdiMenuMost)
// and the accelerator table "KEMX". Texts keep their "&" mnemonics and the
// shortcut text after "\t". The texts are Japanese; MenuText gives them in
// the language of the interface.
#include <QKeySequence>
#include <QString>
#include <string_view>
#include <vector>

namespace kemx {

enum class MenuKind { Init, Cache, Most };

inline constexpr int kSeparator = 0;

struct MenuPopup {
  std::string_view title;
  std::vector<int> commands;  // kSeparator between groups
};

// The popups of one menu, in menu bar order.
const std::vector<MenuPopup>& MenuTable(MenuKind kind);

// The text of a command's menu item; empty for a command without one.
std::string_view MenuItemText(int command);

// A title or item text of the table in the language of the interface.
QString MenuText(std::string_view tableText);

// The position of the popup that receives the window list.
int WindowPopupPosition(MenuKind kind);

struct Accelerator {
  QKeySequence keys;
  int command;
};

// The 21 entries, in table order (Alt+"P" and Alt+"p" are one key sequence here),
// then Ctrl+Z and Ctrl+Y for undo and redo and Ctrl+F for the find bar.
const std::vector<Accelerator>& AcceleratorTable();

// The keys that the menu texts name but the platform serves, before the
// accelerator table and wherever the focus is: Ctrl+F4 closes the active
// list window (command 20), Alt+F4 the active window of the program (the
// frame: command 21).
const std::vector<Accelerator>& SystemKeyTable();

}  // namespace kemx
