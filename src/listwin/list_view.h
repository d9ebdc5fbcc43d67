#pragma once
// One list window's behaviour without a widget: the gui turns its events into
// these calls, paints from Paint()'s plan and implements the ListSurface.
// Follow-up events the view posts come back through Dispatch(), in order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/row_formatter.h"
#include "listwin/close_decision.h"
#include "document/list_document.h"
#include "document/row_filter.h"
#include "listwin/list_events.h"
#include "listwin/list_metrics.h"
#include "listwin/list_surface.h"
#include "listwin/list_window_state.h"
#include "listwin/paint_plan.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/result.h"
#include "shell/settings.h"

namespace kemx {

// A cell's text as the formatter gave it, and whether it converted it from UTF-8.
struct CellText {
  std::string bytes;
  bool converted = false;
};

// What a new window takes over: the loaded document with its built index,
// and the file it came from.
struct ListViewSource {
  ListDocument document;
  std::filesystem::path filePath;
  FileTime fileTime = 0;
  int historyOrder = 1;  // GH: HistoryOrder of the document
};

struct ListViewPorts {
  ListSurface& surface;
  MessageSink& messages;  // may be called while Paint runs: show boxes after the paint event
  ProgressPort& progress; // sorting
};

// Where a deletion leaves the view: the row at the top and the focus row's
// distance from it.
struct RowPlacement {
  int32_t topRow = 0;
  int32_t focusRowOffset = 0;
};

// What a save leaves behind for the view to follow.
struct SavedState {
  bool success = false;  // the window is no longer modified
  std::filesystem::path target;
  std::optional<FileTime> fileTime;  // nothing: the target does not exist afterwards
  std::optional<SortKey> sortKey;    // global history: the index is in this order now
};

class ListView {
 public:
  // Width changes are written into settings.Widths(kind) at once; AutoTile
  // and EditAutosave are read from `settings` when needed.
  ListView(ListViewSource source, const RowFormatter& formatter, Settings& settings, const ListMetrics& metrics,
           ListViewPorts ports);

  const ListWindow& Window() const { return window_; }
  const ListDocument& Document() const { return document_; }
  ListDocument& Document() { return document_; }
  const ListMetrics& Metrics() const { return metrics_; }

  // The edited mark: the gui shows it as a trailing "*" of the title.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  bool AnySelected() const;
  uint32_t SelectedCount() const;

  // The find bar's filter: only matching rows are shown (Window().recordCount
  // of them), in the index's order; a hidden row never carries SelectedBit.
  // An inactive filter shows every row again. The view goes to its top.
  void SetFilter(std::optional<RowFilter> filter);
  const std::optional<RowFilter>& Filter() const { return filter_; }
  // The index row shown as row `shownRow` (the same row without a filter;
  // the record count past the shown rows).
  uint32_t IndexRowOf(uint32_t shownRow) const;
  // The first shown row at or after index row `indexRow`; the shown count when none is.
  uint32_t ShownRowAtOrAfter(uint32_t indexRow) const;
  // The shown rows' entries and the end entry: what a text table or an export writes.
  RecordIndex ShownIndex() const;

  // Painting `area`: formats only the cells that intersect it. The first
  // paint puts the focus mark on row 0. A formatter without an answer is
  // reported and the rest abandoned; a pending file notice is reported after.
  PaintPlan Paint(const PixelRect& area);

  // Resize cursor over a column border in the header (Default elsewhere).
  CursorShape CursorAt(PixelPoint point) const;
  void SetCursor(PixelPoint point);

  void LeftButtonDown(PixelPoint point, KeyFlags keys);
  void LeftButtonUp(PixelPoint point, KeyFlags keys);
  void MouseMove(PixelPoint point, KeyFlags keys);
  void MouseTrack(PixelPoint point, KeyFlags keys) { MouseMove(point, keys); }
  void Timer();
  // A move outside the client area, converted to client coordinates.
  void NonClientMouseMove(PixelPoint clientPoint);

  void KeyDown(ListKey key);
  void Char(char character);

  void VScroll(VScrollRequest request, int thumbPosition = 0);
  void HScroll(HScrollRequest request, int thumbPosition = 0);

  // Client size (width, height) after a size change; may post a tile request.
  void Size(SizeType type, int width, int height);
  // After SetMetrics with the new font's measures: posts a Size re-layout.
  void SetMetrics(const ListMetrics& metrics) { metrics_ = metrics; }
  void FontChanged(SizeType current);

  // Fitting a column to its text: a double click at `point` on a column's
  // border in the header names the column a press there would resize; the
  // texts are the cells of that column in the rows on screen (the formatter's
  // bytes; nothing when it had no answer); the width is then stored as a drag
  // stores it, and the window repaints.
  std::optional<int> BorderColumnAt(PixelPoint point) const;
  std::optional<std::vector<CellText>> CellTextsOnScreen(int column) const;
  void SetColumnWidth(int column, int width);

  // A right click at `point` asks for the record details of this row:
  // nothing in the header, past the last record or while the mouse is captured.
  std::optional<uint32_t> DetailRowAt(PixelPoint point) const;
  // The focus moves to the row whose details open (and into view).
  void FocusDetailRow(uint32_t row);

  // Runs a posted event (all kinds but RightButtonDown).
  void Dispatch(const PostedEvent& event);

  // Commands 31 select all, 32 deselect all, 33 re-sort.
  void SelectAll();
  void DeselectAll();
  void ReSort();

  // After a paste or a delete changed the document's records: an active
  // filter is applied again, the window takes the new count, scroll scale and
  // range; topRow and the focus stay inside the shown rows, or go to
  // `placement` (in shown rows) after a delete. Repaints the window.
  void RecordsChanged(std::optional<RowPlacement> placement = std::nullopt);
  // RecordsChanged without filtering again: after one, a deletion places the
  // view by the shown rows it left.
  void PlaceRows(std::optional<RowPlacement> placement);

  // After a save: a written file becomes the window's file; a failed save
  // changes only the order a global history was sorted into.
  void ApplySave(const SavedState& saved);

  // On activation: a deleted or changed file is noticed at the next paint, once.
  void CheckFileOnActivation();

  // "VL," + filePath and the like, for the saved window list.
  std::string DocSpec() const;

  // Which command closing the window runs first.
  CloseAction CloseDecision(std::string_view title) const;

 private:
  // The filter: shownRows_ and window_.recordCount follow the document's index.
  void RefreshShownRows();
  uint32_t& EntryOfRow(int32_t shownRow) { return document_.index[IndexRowOf(static_cast<uint32_t>(shownRow))]; }

  // Paint
  void PlaceFirstFocus(const PixelRect& area);
  bool PaintColumn(int column, int64_t left, const PixelRect& area, int32_t firstRow, int32_t endRow, PaintPlan& plan);
  void ReportPendingNotice();

  // Focus mark
  void HideFocus();
  void ShowFocus();
  bool FocusInHeaderMode() const;
  void PlaceRowFocus(int left, int right);
  void PlaceHeaderFocus();
  PixelPoint FocusClickPoint() const;
  // Shows the mark on the focus row; a row cut off at the bottom is brought into view.
  void PlaceFocusInView();

  // Mouse
  void ClickRows(PixelPoint point, KeyFlags keys);
  void PressHeader(PixelPoint point);
  void StartResize(int column, PixelPoint point);
  void MoveResizeLine();
  void EndResize(PixelPoint point);
  void DragRows(KeyFlags keys);
  void EndRowDrag(PixelPoint point);
  void TrackPressedHeader(PixelPoint point);
  void ReleaseHeader(PixelPoint point);
  void SortByColumn(int column);
  void InvalidateRows(int32_t fromRow, int32_t toRow, int rowsBottom);
  void InvalidateRowsArea();
  // A sort that ran out of memory says so; an interrupted one says nothing.
  void ShowSortFailure(const Result<Done>& sorted);

  // Widths
  void ChangeFocusedWidth(int delta);
  void StoreWidth(int column, int width);

  // Scrolling
  void ApplyVerticalDelta(int64_t delta, int64_t focusOffset);
  void SetHorizontalBar();

  // A mouse event queued for the window, as the system would post it.
  void PostMouse(PostedKind kind, PixelPoint point, KeyFlags keys);
  void PostClick(PostedKind kind, KeyFlags keys);

  ListDocument document_;
  ListWindow window_;
  const RowFormatter& formatter_;
  Settings& settings_;
  ListMetrics metrics_;
  ListSurface& surface_;
  MessageSink& messages_;
  ProgressPort& progress_;
  bool modified_ = false;
  std::optional<RowFilter> filter_;
  std::vector<uint32_t> shownRows_;  // index rows, ascending, while filtered
};

}  // namespace kemx
