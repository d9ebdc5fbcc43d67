#pragma once
// The inputs of a text viewer: keys, scroll requests and the events it posts to itself.
namespace kemx {

struct ViewerPoint {
  int x = 0;
  int y = 0;
};

enum class ViewerKey { Escape, PageUp, PageDown, Home, End, Left, Right, Up, Down };

enum class ViewerScroll { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll };

enum class ViewerPostedKind {
  Close,       // a close request (Esc)
  Scroll,      // a line scroll while the pointer is dragged outside
  MouseTrack,  // a made-up mouse move while the button is held
};

struct ViewerPostedEvent {
  ViewerPostedKind kind = ViewerPostedKind::MouseTrack;
  ViewerScroll scroll = ViewerScroll::EndScroll;
  ViewerPoint point;
};

}  // namespace kemx
