#include "action_table.h"

#include <QKeySequence>
#include <utility>

namespace kemx {

ActionTable::ActionTable(QWidget& owner, Dispatch dispatch, PopupShowing popupShowing, Dispatch systemKey)
    : QObject(&owner),
      dispatch_(std::move(dispatch)),
      popupShowing_(std::move(popupShowing)),
      systemKey_(std::move(systemKey)) {
  for (MenuKind kind : {MenuKind::Init, MenuKind::Cache, MenuKind::Most}) BuildMenus(kind, owner);
  BuildShortcuts(owner);
  BuildSystemKeys(owner);
}

QAction* ActionTable::MenuAction(int command) const {
  const auto it = menuActions_.find(command);
  return it == menuActions_.end() ? nullptr : it->second;
}

QAction* ActionTable::ShortcutAction(int command) const {
  const auto it = shortcutActions_.find(command);
  return it == shortcutActions_.end() ? nullptr : it->second;
}

void ActionTable::BuildMenus(MenuKind kind, QWidget& owner) {
  const std::vector<MenuPopup>& table = MenuTable(kind);
  for (size_t position = 0; position < table.size(); ++position) {
    const MenuPopup& popup = table[position];
    auto* menu = new QMenu(MenuText(popup.title), &owner);
    for (int command : popup.commands) {
      if (command == kSeparator) {
        menu->addSeparator();
        continue;
      }
      QAction*& action = menuActions_[command];
      if (!action) {
        action = new QAction(MenuText(MenuItemText(command)), this);
        action->setData(command);
        action->setShortcutContext(Qt::WidgetShortcut);  // the accelerators are the shortcut actions
        connect(action, &QAction::triggered, this, [this, command] { dispatch_(command); });
      }
      menu->addAction(action);
    }
    connect(menu, &QMenu::aboutToShow, this,
            [this, kind, position = static_cast<int>(position), menu] { popupShowing_(kind, position, *menu); });
    popups_[Index(kind)].push_back(menu);
  }
}

void ActionTable::BuildShortcuts(QWidget& owner) {
  std::map<int, QList<QKeySequence>> keysByCommand;
  for (const Accelerator& accelerator : AcceleratorTable()) {
    QList<QKeySequence>& keys = keysByCommand[accelerator.command];
    // Alt+"P" and Alt+"p" are one sequence here; twice would make it ambiguous.
    if (!keys.contains(accelerator.keys)) keys.append(accelerator.keys);
  }
  for (const auto& [command, keys] : keysByCommand) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command = command] { dispatch_(command); });
    owner.addAction(action);
    shortcutActions_[command] = action;
  }
}

void ActionTable::BuildSystemKeys(QWidget& owner) {
  for (const Accelerator& key : SystemKeyTable()) {
    auto* action = new QAction(this);
    action->setShortcut(key.keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setData(key.command);
    connect(action, &QAction::triggered, this, [this, command = key.command] { systemKey_(command); });
    owner.addAction(action);
  }
}

void ActionTable::Retranslate() {
  for (const auto& [command, action] : menuActions_) action->setText(MenuText(MenuItemText(command)));
  for (MenuKind kind : {MenuKind::Init, MenuKind::Cache, MenuKind::Most}) {
    const std::vector<MenuPopup>& table = MenuTable(kind);
    for (size_t position = 0; position < table.size(); ++position)
      popups_[Index(kind)][position]->setTitle(MenuText(table[position].title));
  }
}

void ActionTable::Install(QMenuBar& bar, MenuKind kind) {
  bar.clear();
  for (QMenu* menu : popups_[Index(kind)]) bar.addMenu(menu);
  installed_ = kind;
}

}  // namespace kemx
