/*
 * Opens and tracks the detail viewers of one list window. Open finds a free slot, has
 * MakeDetailText turn the record into one finished text, places a new viewer beside the list and
 * stores it in the slot. The slots watch the viewers through QPointer without owning them, so a
 * destroyed viewer frees its slot by itself. The other methods work from the slots still in use.
 */
#include "record_detail.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <string>
#include <vector>

#include "column_title_text.h"
#include "document/record_index.h"
#include "viewer/record_detail_text.h"
#include "viewer/viewer_geometry.h"
#include "viewer_windows.h"

namespace kemx {
namespace {

// The viewer must decode the bytes with the encoding stored beside them, so the two travel
// together.
struct DetailText {
  std::string bytes;
  TextEncoding encoding = TextEncoding::ShiftJis;
};

// The details in code page 932, as the viewer shows the program's texts; in
// UTF-8 when a cell shows as Unicode or the titles are translated, the titles
// and the other cells decoded from code page 932.
DetailText MakeDetailText(const DisplayResources& display, const RowFormatter& formatter, ByteSpan image,
                          uint32_t recordOffset) {
  const RecordDetailFields fields = DetailFieldsOf(formatter, image, recordOffset);
  const size_t count = fields.texts.size();
  std::vector<bool> unicode(count);
  for (size_t field = 0; field < count; ++field) {
    // Fields count from 0 here, the formatter's columns from 1: field 0 is column 1.
    const bool converted = formatter.ConvertsColumn(static_cast<int>(field) + 1);
    unicode[field] = display.cellDecoder.ShowsAsUnicode(fields.texts[field], converted);
  }
  std::vector<std::string> titleTexts;
  bool translated = false;
  for (size_t field = 0; field < count; ++field) {
    const QString shown = ColumnTitleOnScreen(fields.titles[field], display.titleDecoder);
    // A title counts as translated when its screen text differs from its plain decoding; one such
    // title is enough.
    translated = translated || shown != display.titleDecoder.Decode(fields.titles[field]);
    titleTexts.push_back(shown.toStdString());
  }
  // A viewer takes one encoding for its whole text, so a single Unicode cell or translated title
  // moves every title and cell to UTF-8.
  if (!translated && std::find(unicode.begin(), unicode.end(), true) == unicode.end())
    return {RecordDetailText(fields.titles, fields.texts, TextEncoding::ShiftJis), TextEncoding::ShiftJis};
  std::vector<std::string> texts;
  for (size_t field = 0; field < count; ++field) {
    const std::string& bytes = fields.texts[field];
    // Cells shown as Unicode pass through byte for byte; decoding them from code page 932 as well
    // would garble them.
    texts.push_back(unicode[field] ? bytes : display.titleDecoder.Decode(bytes).toStdString());
  }
  // The views point into titleTexts, so they are made only after its last push_back and used while
  // it lives.
  const std::vector<std::string_view> titleViews(titleTexts.begin(), titleTexts.end());
  return {RecordDetailText(titleViews, texts, TextEncoding::Utf8), TextEncoding::Utf8};
}

}  // namespace

RecordDetailWindows::RecordDetailWindows(QWidget& listWindow, const DisplayResources& display,
                                         TextViewerWidget::FocusMover moveFocus)
    : listWindow_(listWindow), display_(display), moveFocus_(std::move(moveFocus)) {}

bool RecordDetailWindows::InUse(const QPointer<TextViewerWidget>& window) const {
  return window && window->Owner() == &listWindow_;
}

bool RecordDetailWindows::HasFreeSlot() const {
  return slots_.FreeSlot([this](const auto& window) { return InUse(window); }).has_value();
}

bool RecordDetailWindows::Open(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                               std::string_view listTitle) {
  const std::optional<size_t> slot = slots_.FreeSlot([this](const auto& window) { return InUse(window); });
  // Rows count from 0, so with 10 records row 9 is the last. Both bounds are tested before the
  // index is read.
  if (!slot || row >= document.recordCount || row >= document.index.size()) return false;
  // Only the bits under OffsetMask are the record's offset; the entry must not be used unmasked.
  DetailText text = MakeDetailText(display_, formatter, document.Image(), document.index[row] & OffsetMask);
  const QString caption = QString::fromStdString(RecordDetailCaption(listTitle, row));
  auto* window = new TextViewerWidget(std::move(text.bytes), text.encoding, caption, display_, listWindow_,
                                      TextViewerWidget::Maximise::Refused, moveFocus_);
  // The list window's outer left edge (its MDI frame when it has one) and its client area's top.
  const QWidget* outer = listWindow_.parentWidget() ? listWindow_.parentWidget() : &listWindow_;
  // A list window that is no scroll area serves as its own client area.
  const auto* scrollArea = qobject_cast<const QAbstractScrollArea*>(&listWindow_);
  const QWidget* client = scrollArea ? scrollArea->viewport() : &listWindow_;
  const ViewerRect rect =
      RecordDetailRect(outer->mapToGlobal(QPoint(0, 0)).x(), client->mapToGlobal(QPoint(0, 0)).y());
  window->setGeometry(rect.x, rect.y, rect.width, rect.height);
  window->show();
  slots_.Store(*slot, window);
  return true;
}

// Slot order is not creation order: with windows 1 and 2 open, closing 1 and opening 3 puts 3 in
// the slot before 2. Hence the sort.
std::vector<TextViewerWidget*> RecordDetailWindows::Viewers() const {
  return InCreationOrder(slots_.InUseWindows([this](const auto& candidate) { return InUse(candidate); }));
}

std::vector<QWidget*> RecordDetailWindows::Windows() const {
  const std::vector<TextViewerWidget*> viewers = Viewers();
  return std::vector<QWidget*>(viewers.begin(), viewers.end());
}

void RecordDetailWindows::ApplyDisplayFont() {
  for (TextViewerWidget* window : Viewers()) window->ApplyDisplayFont();
}

}  // namespace kemx
