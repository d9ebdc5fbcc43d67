#pragma once
// Where the viewer windows appear, in screen pixels.
namespace kemx {

struct ViewerRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An eighth of the desktop in from its top left corner, three quarters of
// its size (each division rounded down separately).
ViewerRect QuickReferenceRect(const ViewerRect& desktop);

// 20 pixels right of the list window's left edge, at the top of its client area, 500 x 200.
ViewerRect RecordDetailRect(int listLeft, int clientTop);

}  // namespace kemx
