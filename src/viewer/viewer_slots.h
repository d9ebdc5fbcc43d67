#pragma once
// A fixed number of slots for viewer windows: the five quick references of
// the frame, the two record detail windows of a list window. A slot is free
// when its window is gone or no longer belongs to the slots' owner; the
// caller says which by its `inUse` test.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace kemx {

template <typename Window, size_t Count>
class ViewerSlots {
 public:
  // The first free slot, or nothing when every slot is in use.
  template <typename InUse>
  std::optional<size_t> FreeSlot(InUse inUse) const {
    for (size_t slot = 0; slot < Count; ++slot)
      if (!inUse(slots_[slot])) return slot;
    return std::nullopt;
  }

  void Store(size_t slot, Window window) { slots_[slot] = std::move(window); }

  // The windows in use, in slot order.
  template <typename InUse>
  std::vector<Window> InUseWindows(InUse inUse) const {
    std::vector<Window> windows;
    for (const Window& window : slots_)
      if (inUse(window)) windows.push_back(window);
    return windows;
  }

 private:
  std::array<Window, Count> slots_{};
};

}  // namespace kemx
