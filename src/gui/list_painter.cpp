#include "list_painter.h"

#include <QPen>
#include <QStyleOptionHeader>
#include <algorithm>

#include "column_title_text.h"
#include "formats/kind_tables.h"

namespace kemx {
namespace {

// The one-pixel border just inside {left, top, right, bottom} (right and bottom exclusive).
void FrameRect(QPainter& painter, int left, int top, int right, int bottom, const QColor& color) {
  if (right <= left || bottom <= top) return;
  painter.setPen(QPen(color, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

QStyleOptionHeader SortArrowOption(const QStyle& style, const PixelRect& cell) {
  QStyleOptionHeader option;
  option.rect = ToQRect(cell);
  option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
  option.orientation = Qt::Horizontal;
  option.sortIndicator = QStyleOptionHeader::SortDown;
  option.rect = style.subElementRect(QStyle::SE_HeaderArrow, &option, nullptr);
  return option;
}

}  // namespace

QRect ToQRect(const PixelRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

QRect HeaderTitleRect(const PixelRect& cell, bool pressed) {
  const int p = pressed ? 1 : 0;
  return QRect(QPoint(cell.left + p + 6, cell.top + p + 3), QPoint(cell.right + p - 7, cell.bottom + p - 4));
}

QRect SortArrowRect(const QStyle& style, const PixelRect& cell) { return SortArrowOption(style, cell).rect; }

QRect TitleRectBesideSortArrow(const QStyle& style, const PixelRect& cell, bool pressed, SortIndicator indicator) {
  QRect title = HeaderTitleRect(cell, pressed);
  if (indicator == SortIndicator::None) return title;
  // A style that puts the arrow above or beside the title's middle leaves the
  // title whole; one at the right end (most do) takes the room up to it.
  const QRect arrow = SortArrowRect(style, cell);
  constexpr int kGap = 2;
  if (arrow.center().x() > title.center().x()) title.setRight(std::min(title.right(), arrow.left() - kGap - 1));
  return title;
}

void DrawHeaderCell(QPainter& painter, const QPalette& palette, const QStyle& style, const PixelRect& rect,
                    uint16_t flags, const QString& title, SortIndicator indicator) {
  const bool pressed = (flags & kHeaderPressed) != 0;
  const QColor light = palette.color(QPalette::Light);
  const QColor shadow = palette.color(QPalette::Dark);
  painter.fillRect(ToQRect(rect), palette.color(QPalette::Button));
  FrameRect(painter, rect.left, rect.top, rect.right - 1, rect.bottom - 1, pressed ? light : shadow);
  FrameRect(painter, rect.left + 1, rect.top + 1, rect.right, rect.bottom, pressed ? shadow : light);
  FrameRect(painter, rect.left, rect.top, rect.right, rect.bottom, Qt::black);
  if (indicator != SortIndicator::None) {
    QStyleOptionHeader arrow = SortArrowOption(style, rect);
    arrow.palette = palette;
    // As a header view says it: rows in ascending order show the style's "down" arrow.
    arrow.sortIndicator =
        indicator == SortIndicator::Ascending ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    if (!arrow.rect.isEmpty()) style.drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, &painter, nullptr);
  }
  const QRect text = TitleRectBesideSortArrow(style, rect, pressed, indicator);
  if (title.isEmpty() || text.isEmpty()) return;
  painter.setPen(palette.color(QPalette::ButtonText));
  const int align = (flags & kAlignRight) ? Qt::AlignRight : Qt::AlignLeft;
  painter.drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

void DrawFocusMark(QPainter& painter, const PixelRect& rect) {
  if (rect.IsEmpty()) return;
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 0, Qt::CustomDashLine);
  pen.setDashPattern({1, 1});
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
  painter.restore();
}

void DrawResizeLine(QPainter& painter, int x, int bottom) {
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 0));
  painter.drawLine(x, 0, x, bottom);
  painter.restore();
}

ListPainter::ListPainter(QPainter& painter, const QPalette& palette, const QStyle& style,
                         const CellTextDecoder& cellDecoder, const CellTextDecoder& titleDecoder)
    : painter_(painter), palette_(palette), style_(style), cellDecoder_(cellDecoder), titleDecoder_(titleDecoder) {}

void ListPainter::Paint(const PaintPlan& plan) {
  painter_.fillRect(ToQRect(plan.area), palette_.color(QPalette::Base));
  for (const HeaderCellPaint& cell : plan.headerCells)
    DrawHeaderCell(painter_, palette_, style_, cell.rect, cell.flags, ColumnTitleOnScreen(cell.title, titleDecoder_),
                   cell.sortIndicator);
  const QColor highlight = palette_.color(QPalette::Highlight);
  for (const CellPaint& cell : plan.cells) {
    if (cell.selected) painter_.fillRect(ToQRect(cell.cellRect), highlight);
    if (cell.text.empty() || cell.textRect.IsEmpty()) continue;
    painter_.setPen(palette_.color(cell.selected ? QPalette::HighlightedText : QPalette::Text));
    const int align = cell.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    painter_.drawText(ToQRect(cell.textRect), align | Qt::AlignBottom | Qt::TextSingleLine,
                      cellDecoder_.DecodeCell(cell.text, cell.converted));
  }
  if (plan.focusMark) DrawFocusMark(painter_, plan.focusMark->rect);
}

}  // namespace kemx
