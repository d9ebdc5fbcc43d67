#include "viewer/viewer_geometry.h"

namespace kemx {

ViewerRect QuickReferenceRect(const ViewerRect& desktop) {
  return {desktop.x + desktop.width / 8, desktop.y + desktop.height / 8, desktop.width / 4 + desktop.width / 2,
          desktop.height / 4 + desktop.height / 2};
}

ViewerRect RecordDetailRect(int listLeft, int clientTop) { return {listLeft + 20, clientTop, 500, 200}; }

}  // namespace kemx
