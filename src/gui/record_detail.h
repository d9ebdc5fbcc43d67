#pragma once
// The record detail windows of one list window: at most two text viewers,
// each listing every field of one record with its column title. They are
// children of the list window and close with it.
#include <QPointer>
#include <cstdint>
#include <string_view>
#include <vector>

#include "display_font.h"
#include "formats/row_formatter.h"
#include "document/list_document.h"
#include "text_viewer_widget.h"
#include "viewer/viewer_slots.h"

namespace kemx {

inline constexpr int kRecordDetailSlots = 2;

class RecordDetailWindows {
 public:
  // `listWindow` is the list window widget (its viewport is the client area).
  RecordDetailWindows(QWidget& listWindow, const DisplayResources& display, TextViewerWidget::FocusMover moveFocus);

  // Both slots in use: a right click does nothing (not even move the focus mark).
  bool HasFreeSlot() const;

  // Opens a window for row `row` (0-based) of `document`, showing the record
  // as it is now; `listTitle` is the list window's title. False when both
  // slots are in use or the row does not exist.
  bool Open(const ListDocument& document, const RowFormatter& formatter, uint32_t row, std::string_view listTitle);

  // The open windows in the order they were made (the focus cycle's order).
  std::vector<QWidget*> Windows() const;
  void ApplyDisplayFont();

 private:
  bool InUse(const QPointer<TextViewerWidget>& window) const;
  std::vector<TextViewerWidget*> Viewers() const;

  QWidget& listWindow_;
  const DisplayResources& display_;
  TextViewerWidget::FocusMover moveFocus_;
  ViewerSlots<QPointer<TextViewerWidget>, kRecordDetailSlots> slots_;
};

}  // namespace kemx
