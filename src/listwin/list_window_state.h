#pragma once
// The per-window state of a list window (the ListWindow record). The grab
// zones are not kept: they follow from the widths and hScrollPos at once.
#include <array>
#include <cstdint>
#include <filesystem>

#include "listwin/list_events.h"
#include "listwin/pixel_rect.h"
#include "document/record_index.h"
#include "shell/doc_kind.h"
#include "shell/file_helpers.h"

namespace kemx {

enum class PendingNotice { None, Deleted, Changed };

struct ListWindow {
  DocKind kind = DocKind::VL;
  int columnCount = 4;
  uint32_t recordCount = 0;

  // Vertical view: 0 <= topRow <= maxTopRow; the focus row is topRow + focusRowOffset.
  int32_t topRow = 0;
  int32_t maxTopRow = 0;
  int32_t focusRowOffset = 0;
  int32_t scrollScale = 1;  // rows per unit of the vertical bar: (recordCount >> 14) + 1

  // The focus mark: on the rows when focusColumn == columnCount, else on that header cell.
  int focusColumn = 4;
  PixelRect focusRect;  // empty until the first paint
  bool focusShown = false;

  // Columns and the horizontal view, in pixels and AveCharWidth units.
  std::array<int, kMaxColumns> columnWidth{};  // 0 ... 32767
  int32_t hScrollPos = 0;
  int32_t hScrollMax = 0;
  int32_t hPage = 0;
  int32_t totalWidthChars = 0;

  // Selection by mouse.
  int32_t cursorRow = 0;
  int32_t anchorRow = 0;
  int dragColumn = 0;     // column being resized; -1 while rows are dragged
  int dragDirection = 0;  // +1 / -1: the side of anchorRow the drag went to first

  // Header press: pressedHeader == columnCount when no cell is pressed.
  int pressedHeader = 4;
  bool pressedHeaderOutside = false;  // the pointer left the pressed cell
  PixelRect pressedHeaderRect;

  // Column resize with the mouse.
  bool resizeLineShown = false;
  int resizeLineX = 0;
  int resizeLineBottom = 0;
  int resizeGrabOffset = 0;

  SortKey sortKey = 0;  // 0 = file order
  SortKey previousSortKey = 0;
  SortKey fileOrderKey = 0x1000;

  // The file on disk.
  PendingNotice pendingNotice = PendingNotice::None;
  bool changedOnDisk = false;
  bool fileExists = true;
  FileTime fileTime = 0;
  std::filesystem::path filePath;

  int historyOrder = 1;  // GH: +1 dates rise in the file, -1 they fall
  SizeType lastSizeType = SizeType::Restored;
};

}  // namespace kemx
