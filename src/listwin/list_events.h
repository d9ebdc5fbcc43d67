#pragma once
// The inputs of a list window: mouse-key flags, keys, scroll requests, size
// types, and the follow-up events a window posts to itself.
#include <cstdint>

namespace kemx {

// Mouse-key flags of mouse events (the platform's MK_ values).
using KeyFlags = uint32_t;
inline constexpr KeyFlags kLeftButtonFlag = 0x0001;
inline constexpr KeyFlags kRightButtonFlag = 0x0002;
inline constexpr KeyFlags kShiftFlag = 0x0004;
inline constexpr KeyFlags kControlFlag = 0x0008;

// Keys physically down, asked of the surface.
enum class PhysicalKey { Shift, Control, LeftButton };

// Key-down events the window reacts to; every other key is Other.
enum class ListKey { Tab, Enter, Space, PageUp, PageDown, Home, End, Left, Right, Up, Down, Other };

enum class VScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom, EndScroll };
enum class HScrollRequest { LineLeft, LineRight, PageLeft, PageRight, ThumbPosition, ThumbTrack, LeftEnd, RightEnd, EndScroll };

enum class SizeType { Restored, Minimised, Maximised };

// AutoTile 1: one above the other; 2: side by side.
enum class TileDirection { Horizontal, Vertical };

enum class PostedKind { LeftButtonDown, LeftButtonUp, MouseTrack, RightButtonDown, VScroll, Size };

// A queued call: the surface keeps these in the order posted and hands each
// back to ListView::Dispatch once the current event is done (RightButtonDown
// opens the record details of the point, which the gui does itself).
struct PostedEvent {
  PostedKind kind = PostedKind::MouseTrack;
  int x = 0;  // client coordinates (mouse kinds)
  int y = 0;
  KeyFlags keys = 0;
  VScrollRequest vScroll = VScrollRequest::EndScroll;  // VScroll
  SizeType sizeType = SizeType::Restored;              // Size: type and client size
  int width = 0;
  int height = 0;
};

}  // namespace kemx
