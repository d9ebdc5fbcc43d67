#pragma once
// Window management of the MDI area: tile, cascade, arrange icons, close,
// automatic tiling and the window list of the ウィンドウ menu.
#include <QList>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <vector>

#include "list_window_services.h"
#include "list_window_widget.h"
#include "mdi_layout.h"
#include "shell/settings.h"

namespace kemx {

class MdiWindowCommands final : public ListWindowServices {
 public:
  MdiWindowCommands(QMdiArea& area, Settings& settings);

  // Open list windows (closed ones waiting for deletion left out).
  std::vector<QMdiSubWindow*> SubWindows(QMdiArea::WindowOrder order) const;
  // From the top of the window order down.
  std::vector<ListWindowWidget*> ListWindowsTopDown() const;
  int ChildWindowCount() const;
  ListWindowWidget* ActiveListWindow() const;
  bool ActiveIsMaximisedOrMinimised() const;
  bool ActiveIsMaximised() const;

  void Tile(TileOrientation orientation);
  void Cascade();
  void ArrangeIcons();
  void CloseActive();
  // Restores and closes every list window, stopping at one that stays open (false then).
  bool CloseAll();
  // Commands 56 (mode 1) and 57 (mode 2).
  void ToggleAutoTile(int mode);
  // After a size change of the frame.
  void AutoTileAfterResize();

  // The text windows owned by the frame, which join the focus cycle.
  void SetFrameViewers(std::function<std::vector<QWidget*>()> frameViewers) { frameViewers_ = std::move(frameViewers); }

  // The numbered entries of the open list windows after the popup's own items.
  void FillWindowMenu(QMenu& menu);

  // ListWindowServices
  bool IsActiveListWindow(const QWidget* listWindow) const override;
  bool TileOrMaximisePending() const override { return tilePending_; }
  void PostTileRequest(TileDirection direction) override;
  void ListWindowClosed(bool wasMaximised) override;
  void MoveFocus(const QWidget* from, bool forward) override;

 private:
  void PostAutoTile();

  QMdiArea& area_;
  Settings& settings_;
  bool tilePending_ = false;
  QList<QPointer<QAction>> windowEntries_;
  std::function<std::vector<QWidget*>()> frameViewers_;
};

}  // namespace kemx
