#pragma once
// What a list window widget needs from the frame's window management.
#include "listwin/list_events.h"

class QWidget;

namespace kemx {

class ListWindowServices {
 public:
  virtual ~ListWindowServices() = default;
  virtual bool IsActiveListWindow(const QWidget* listWindow) const = 0;
  virtual bool TileOrMaximisePending() const = 0;
  virtual void PostTileRequest(TileDirection direction) = 0;
  // A list window is going away: automatic tiling may rearrange the others.
  virtual void ListWindowClosed(bool wasMaximised) = 0;
  // Commands 40 and 41: the focus goes to the next or previous window of the focus cycle.
  virtual void MoveFocus(const QWidget* from, bool forward) = 0;
};

}  // namespace kemx
