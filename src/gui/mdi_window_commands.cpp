#include "mdi_window_commands.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QTimer>

#include "command_numbers.h"
#include "focus_cycle.h"

namespace kemx {
namespace {

// A tiled window keeps at least room for its title bar and a few rows.
constexpr int kMinTileExtent = 80;
// Entries past the ninth have no mnemonic digit.
constexpr int kMnemonicEntries = 9;

ListWindowWidget* ListWindowOf(QMdiSubWindow* sub) {
  return sub ? qobject_cast<ListWindowWidget*>(sub->widget()) : nullptr;
}

}  // namespace

MdiWindowCommands::MdiWindowCommands(QMdiArea& area, Settings& settings) : area_(area), settings_(settings) {}

std::vector<QMdiSubWindow*> MdiWindowCommands::SubWindows(QMdiArea::WindowOrder order) const {
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : area_.subWindowList(order))
    if (!sub->isHidden() && ListWindowOf(sub)) windows.push_back(sub);
  return windows;
}

std::vector<ListWindowWidget*> MdiWindowCommands::ListWindowsTopDown() const {
  std::vector<ListWindowWidget*> windows;
  const std::vector<QMdiSubWindow*> stacking = SubWindows(QMdiArea::StackingOrder);
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) windows.push_back(ListWindowOf(*it));
  return windows;
}

int MdiWindowCommands::ChildWindowCount() const {
  return static_cast<int>(SubWindows(QMdiArea::CreationOrder).size());
}

ListWindowWidget* MdiWindowCommands::ActiveListWindow() const {
  QMdiSubWindow* sub = area_.currentSubWindow();
  return sub && !sub->isHidden() ? ListWindowOf(sub) : nullptr;
}

bool MdiWindowCommands::ActiveIsMaximised() const {
  QMdiSubWindow* sub = area_.currentSubWindow();
  return sub && !sub->isHidden() && sub->isMaximized();
}

bool MdiWindowCommands::ActiveIsMaximisedOrMinimised() const {
  QMdiSubWindow* sub = area_.currentSubWindow();
  return sub && !sub->isHidden() && (sub->isMaximized() || sub->isMinimized());
}

void MdiWindowCommands::Tile(TileOrientation orientation) {
  std::vector<QMdiSubWindow*> windows;
  bool anyMinimised = false;
  const std::vector<QMdiSubWindow*> stacking = SubWindows(QMdiArea::StackingOrder);
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    if ((*it)->isMinimized()) {
      anyMinimised = true;
      continue;
    }
    if ((*it)->isMaximized()) (*it)->showNormal();
    windows.push_back(*it);
  }
  // The whole client area: once tiled, nothing sticks out, so no scroll bar stays.
  QRect space(QPoint(0, 0), area_.contentsRect().size());
  // Leave the row of minimised windows free.
  if (anyMinimised) space.setBottom(space.bottom() - area_.style()->pixelMetric(QStyle::PM_TitleBarHeight) - 8);
  const std::vector<QRect> rects = TileRects(static_cast<int>(windows.size()), space, orientation, kMinTileExtent);
  for (size_t i = 0; i < rects.size(); ++i) windows[i]->setGeometry(rects[i]);
}

void MdiWindowCommands::Cascade() { area_.cascadeSubWindows(); }

void MdiWindowCommands::ArrangeIcons() {
  std::vector<QMdiSubWindow*> icons;
  for (QMdiSubWindow* sub : SubWindows(QMdiArea::CreationOrder))
    if (sub->isMinimized()) icons.push_back(sub);
  if (icons.empty()) return;
  const std::vector<QRect> rects =
      IconRects(static_cast<int>(icons.size()), icons.front()->size(), area_.viewport()->rect());
  for (size_t i = 0; i < rects.size(); ++i) icons[i]->move(rects[i].topLeft());
}

void MdiWindowCommands::CloseActive() {
  if (QMdiSubWindow* sub = area_.currentSubWindow(); sub && ListWindowOf(sub)) sub->close();
}

bool MdiWindowCommands::CloseAll() {
  const std::vector<QMdiSubWindow*> subs = SubWindows(QMdiArea::CreationOrder);
  // Every edited window is asked about first: a cancel anywhere closes none.
  for (size_t i = 0; i < subs.size(); ++i) {
    if (ListWindowOf(subs[i])->AnswerCloseQuestion()) continue;
    for (size_t j = 0; j < i; ++j) ListWindowOf(subs[j])->ForgetCloseAnswer();
    return false;
  }
  // A window whose save fails or is cancelled stays open and stops the rest.
  for (size_t i = 0; i < subs.size(); ++i) {
    if (subs[i]->isMinimized() || subs[i]->isMaximized()) subs[i]->showNormal();
    if (subs[i]->close()) continue;
    for (size_t j = i + 1; j < subs.size(); ++j) ListWindowOf(subs[j])->ForgetCloseAnswer();
    return false;
  }
  return true;
}

void MdiWindowCommands::ToggleAutoTile(int mode) {
  if (settings_.docTile == mode) {
    settings_.docTile = 0;
    return;
  }
  settings_.docTile = mode;
  if (!ActiveIsMaximisedOrMinimised())
    Tile(mode == 1 ? TileOrientation::AboveEachOther : TileOrientation::SideBySide);
}

void MdiWindowCommands::AutoTileAfterResize() {
  if (settings_.docTile != 0 && !ActiveIsMaximised()) PostAutoTile();
}

void MdiWindowCommands::PostAutoTile() {
  PostTileRequest(settings_.docTile == 1 ? TileDirection::Horizontal : TileDirection::Vertical);
}

void MdiWindowCommands::PostTileRequest(TileDirection direction) {
  if (tilePending_) return;
  tilePending_ = true;
  QTimer::singleShot(0, &area_, [this, direction] {
    tilePending_ = false;
    Tile(direction == TileDirection::Horizontal ? TileOrientation::AboveEachOther : TileOrientation::SideBySide);
  });
}

void MdiWindowCommands::ListWindowClosed(bool wasMaximised) {
  if (settings_.docTile != 0 && !wasMaximised && !ActiveIsMaximised()) PostAutoTile();
}

void MdiWindowCommands::MoveFocus(const QWidget* from, bool forward) {
  FocusCycleWindows cycle;
  cycle.frame = area_.window();
  const std::vector<QMdiSubWindow*> windows = SubWindows(QMdiArea::CreationOrder);
  std::vector<QWidget*> viewers = frameViewers_ ? frameViewers_() : std::vector<QWidget*>{};
  cycle.frameViewers.assign(viewers.begin(), viewers.end());
  for (QMdiSubWindow* sub : windows) {
    const std::vector<QWidget*> details = ListWindowOf(sub)->DetailWindows();
    cycle.children.push_back({ListWindowOf(sub), std::vector<WindowId>(details.begin(), details.end())});
    viewers.insert(viewers.end(), details.begin(), details.end());
  }
  const WindowId next = NextFocusWindow(cycle, from, forward);
  if (next == cycle.frame) {
    area_.window()->activateWindow();
    area_.setFocus();
    return;
  }
  for (QWidget* viewer : viewers)
    if (viewer == next) {
      viewer->activateWindow();
      viewer->setFocus();
      return;
    }
  for (QMdiSubWindow* sub : windows) {
    if (ListWindowOf(sub) != next) continue;
    area_.window()->activateWindow();
    if (sub->isMinimized())
      area_.setActiveSubWindow(sub);
    else
      ListWindowOf(sub)->setFocus();
  }
}

bool MdiWindowCommands::IsActiveListWindow(const QWidget* listWindow) const {
  QMdiSubWindow* sub = area_.currentSubWindow();
  return sub && sub->widget() == listWindow;
}

void MdiWindowCommands::FillWindowMenu(QMenu& menu) {
  for (const QPointer<QAction>& entry : windowEntries_)
    if (entry) {
      menu.removeAction(entry);
      delete entry;
    }
  windowEntries_.clear();
  const std::vector<QMdiSubWindow*> windows = SubWindows(QMdiArea::CreationOrder);
  if (windows.empty()) return;
  windowEntries_.append(menu.addSeparator());
  QMdiSubWindow* active = area_.currentSubWindow();
  for (int i = 0; i < static_cast<int>(windows.size()); ++i) {
    QMdiSubWindow* sub = windows[i];
    const QString number = i < kMnemonicEntries ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
    QAction* entry = menu.addAction(number + QLatin1Char(' ') + QString(sub->windowTitle()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setData(command::kFirstWindowEntry + i);
    entry->setCheckable(true);
    entry->setChecked(sub == active);
    QObject::connect(entry, &QAction::triggered, &area_, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) area_.setActiveSubWindow(sub);
    });
    windowEntries_.append(entry);
  }
}

}  // namespace kemx
