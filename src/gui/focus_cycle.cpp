/*
 * Works out which window the focus goes to next. NextFocusWindow has Sequence build the cycle
 * afresh on each call, finds the current window in it and steps one place either way, wrapping at
 * the ends. Sequence needs the current window as well, because that decides whether the frame is
 * in the cycle.
 */
#include "focus_cycle.h"

#include <algorithm>

namespace kemx {
namespace {

constexpr size_t kFrameViewerSlots = 5;
constexpr size_t kChildViewerSlots = 2;
constexpr size_t kMaxChildren = 15;

// The entries read row by row: three per row, empty ones kept as nullptr.
std::vector<WindowId> Sequence(const FocusCycleWindows& windows, WindowId current) {
  std::vector<WindowId> entries;
  // Rows 0 and 1: the frame, then five viewer slots with the empty ones first.
  const size_t viewers = std::min(windows.frameViewers.size(), kFrameViewerSlots);
  // Once a list window is open, the frame is in the cycle only while it is itself current. With
  // frame F, viewer V and list windows A and B, forward from B gives V, not F.
  const bool frameEmptied = !windows.children.empty() && current != windows.frame;
  entries.push_back(frameEmptied ? nullptr : windows.frame);
  entries.insert(entries.end(), kFrameViewerSlots - viewers, nullptr);
  entries.insert(entries.end(), windows.frameViewers.begin(), windows.frameViewers.begin() + viewers);
  for (size_t c = 0; c < std::min(windows.children.size(), kMaxChildren); ++c) {
    const FocusCycleWindows::Child& child = windows.children[c];
    entries.push_back(child.window);
    for (size_t v = 0; v < kChildViewerSlots; ++v)
      entries.push_back(v < child.viewers.size() ? child.viewers[v] : nullptr);
  }
  entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
  return entries;
}

}  // namespace

WindowId NextFocusWindow(const FocusCycleWindows& windows, WindowId current, bool forward) {
  const std::vector<WindowId> entries = Sequence(windows, current);
  if (entries.empty()) return windows.frame;
  const auto found = current ? std::find(entries.begin(), entries.end(), current) : entries.end();
  if (forward) {
    if (found == entries.end()) return windows.frame;
    return found + 1 == entries.end() ? entries.front() : *(found + 1);
  }
  if (found == entries.end() || found == entries.begin()) return entries.back();
  return *(found - 1);
}

}  // namespace kemx
