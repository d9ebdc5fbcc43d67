#pragma once
// The focus cycle of commands 40 and 41 (NextFocusWindow): a fixed order of
// the frame, its text viewers and the list windows with their own viewers,
// independent of activation. Windows are in creation order here, standing
// in for the platform's handle order.
#include <vector>

namespace kemx {

using WindowId = const void*;

struct FocusCycleWindows {
  WindowId frame = nullptr;
  std::vector<WindowId> frameViewers;  // at most 5: the quick reference windows
  struct Child {
    WindowId window = nullptr;
    std::vector<WindowId> viewers;  // at most 2: its record detail windows
  };
  std::vector<Child> children;  // at most 15
};

// The next (forward) or previous window after `current`. Forward: after the
// last one the first; a window not in the cycle gives the frame. Backward:
// before the first one, or for a window not in the cycle, the last.
WindowId NextFocusWindow(const FocusCycleWindows& windows, WindowId current, bool forward);

}  // namespace kemx
