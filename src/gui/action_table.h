#pragma once
// One QAction per command, the three menus built from the menu table, and
// the accelerators as application-wide shortcuts.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "menu_table.h"

namespace kemx {

class ActionTable final : public QObject {
  Q_OBJECT

 public:
  using Dispatch = std::function<void(int command)>;
  using PopupShowing = std::function<void(MenuKind kind, int position, QMenu& popup)>;

  // Accelerators and system keys are added to `owner` and fire wherever the
  // focus is in the program, except while a modal dialog is open; a system
  // key goes to `systemKey` with its command.
  ActionTable(QWidget& owner, Dispatch dispatch, PopupShowing popupShowing, Dispatch systemKey);

  // The menu item of a command (shared by the three menus), or nothing.
  QAction* MenuAction(int command) const;
  // The shortcut action of a command of the accelerator table, or nothing.
  QAction* ShortcutAction(int command) const;
  const std::vector<QMenu*>& Popups(MenuKind kind) const { return popups_[Index(kind)]; }

  // Gives the menus the texts of the interface's language.
  void Retranslate();
  // Puts the kind's menus on the menu bar.
  void Install(QMenuBar& bar, MenuKind kind);
  MenuKind Installed() const { return installed_; }

 private:
  static int Index(MenuKind kind) { return static_cast<int>(kind); }
  void BuildMenus(MenuKind kind, QWidget& owner);
  void BuildShortcuts(QWidget& owner);
  void BuildSystemKeys(QWidget& owner);

  Dispatch dispatch_;
  PopupShowing popupShowing_;
  Dispatch systemKey_;
  std::map<int, QAction*> menuActions_;
  std::map<int, QAction*> shortcutActions_;
  std::array<std::vector<QMenu*>, 3> popups_;
  MenuKind installed_ = MenuKind::Init;
};

}  // namespace kemx
