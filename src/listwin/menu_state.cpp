#include "listwin/menu_state.h"

namespace kemx {
namespace {

// The frame refuses to open a document with more children than this.
constexpr int kOpenWindowLimit = 14;

// Commands of the open and recent-file items: cache, cookies, global history, visited links,
// and the open of a profile.
constexpr int kOpenCommands[] = {10, 11, 12, 14, 22, 23, 24, 25, 26};

constexpr int kSave = 16, kSaveAs = 17, kSaveAsText = 18, kCopyCachedFiles = 19;
constexpr int kCopyText = 27, kDeleteFiles = 29, kDelete = 30, kSelectAll = 31, kDeselectAll = 32;
constexpr int kResort = 33, kPaste = 34, kUndo = 36, kRedo = 37, kAutoTileAbove = 56, kAutoTileSideBySide = 57;

void AddOpenCommands(std::vector<MenuItemState>& items, int mdiChildCount) {
  for (int command : kOpenCommands) items.push_back({command, mdiChildCount <= kOpenWindowLimit, false});
}

void AddAutoTile(std::vector<MenuItemState>& items, int autoTile) {
  items.push_back({kAutoTileAbove, true, autoTile == 1});
  items.push_back({kAutoTileSideBySide, true, autoTile == 2});
}

}  // namespace

std::vector<MenuItemState> ListMenuStates(const ListMenuInput& input) {
  std::vector<MenuItemState> items;
  const bool selected = input.anyRowSelected;
  if (input.kind == DocKind::Ca) {
    AddOpenCommands(items, input.mdiChildCount);
    items.push_back({kSaveAsText, true, false});
    items.push_back({kCopyCachedFiles, selected, false});
    items.push_back({kDeleteFiles, selected && input.browserIsRunning == 0, false});
    items.push_back({kCopyText, selected, false});
    items.push_back({kSelectAll, true, false});
    items.push_back({kDeselectAll, selected, false});
    items.push_back({kResort, true, false});
  } else {
    AddOpenCommands(items, input.mdiChildCount);
    items.push_back({kSave, !(input.kind == DocKind::Co && input.filePathIsText), false});
    items.push_back({kSaveAs, true, false});
    items.push_back({kSaveAsText, true, false});
    items.push_back({kCopyText, selected, false});
    items.push_back({kDelete, selected, false});
    items.push_back({kSelectAll, true, false});
    items.push_back({kDeselectAll, selected, false});
    items.push_back({kResort, true, false});
    items.push_back({kPaste, input.clipboardHasPrivateFormat, false});
    items.push_back({kUndo, input.canUndo, false});
    items.push_back({kRedo, input.canRedo, false});
  }
  AddAutoTile(items, input.autoTile);
  return items;
}

std::vector<MenuItemState> InitialMenuStates(int autoTile) {
  std::vector<MenuItemState> items;
  AddAutoTile(items, autoTile);
  return items;
}

}  // namespace kemx
