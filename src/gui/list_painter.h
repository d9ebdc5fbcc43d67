#pragma once
// Draws a list window from its paint plan.
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStyle>
#include <cstdint>

#include "cell_text_decoder.h"
#include "listwin/paint_plan.h"
#include "listwin/pixel_rect.h"

namespace kemx {

// Right and bottom of a PixelRect are exclusive, as QRect's are not.
QRect ToQRect(const PixelRect& rect);

// Where a header cell's title is drawn (and clipped): inside the cell's
// edges, one pixel right and down when pressed.
QRect HeaderTitleRect(const PixelRect& cell, bool pressed);

// Where the style draws a header cell's sort arrow, as a header view would.
QRect SortArrowRect(const QStyle& style, const PixelRect& cell);

// The title's rectangle of a cell that may show a sort arrow: HeaderTitleRect,
// cut short of the arrow.
QRect TitleRectBesideSortArrow(const QStyle& style, const PixelRect& cell, bool pressed, SortIndicator indicator);

// A raised button face with a black outline; pressed (flags bit 0) it looks
// pushed in and the title moves one pixel right and down. Bit 1 right-aligns.
// The sort column shows the style's own arrow for its direction.
void DrawHeaderCell(QPainter& painter, const QPalette& palette, const QStyle& style, const PixelRect& rect,
                    uint16_t flags, const QString& title, SortIndicator indicator);

// The dotted, inverted focus rectangle.
void DrawFocusMark(QPainter& painter, const PixelRect& rect);

// The inverted line of a column resize.
void DrawResizeLine(QPainter& painter, int x, int bottom);

class ListPainter {
 public:
  // Cells as the cell decoder decides for each (its code page, or Unicode);
  // titles in the program's own code page (932).
  ListPainter(QPainter& painter, const QPalette& palette, const QStyle& style, const CellTextDecoder& cellDecoder,
              const CellTextDecoder& titleDecoder);

  void Paint(const PaintPlan& plan);

 private:
  QPainter& painter_;
  const QPalette& palette_;
  const QStyle& style_;
  const CellTextDecoder& cellDecoder_;
  const CellTextDecoder& titleDecoder_;
};

}  // namespace kemx
