/*
 * Brings a view to its painted state over the fakes, then drives it with clicks, keys and resizes.
 * Click and Key also run the events the view posts, so a test sees the settled result; Resize
 * leaves them queued.
 */
#include "list_view_rig.h"

namespace kemx::test {

ListViewRig::ListViewRig(DocKind kind, uint32_t count, RigOptions options)
    : formatter(kind), settings(std::move(options.settings)) {
  const PixelRect client = options.client;
  surface.client = client;
  ListViewSource source;
  source.document = MakeListDocument(kind, count);
  source.filePath = std::move(options.filePath);
  source.fileTime = options.fileTime;
  view = std::make_unique<ListView>(std::move(source), formatter, settings, kRigMetrics,
                                    ListViewPorts{surface, sink, progress});
  view->Size(SizeType::Restored, client.Width(), client.Height());
  view->Paint(client);
  // Drops what the set-up itself caused, so that a test counts only its own actions.
  surface.ClearRecords();
  formatter.columnTextCalls = 0;
}

std::vector<int32_t> ListViewRig::SelectedRows() const {
  std::vector<int32_t> rows;
  const ListDocument& document = view->Document();
  for (uint32_t r = 0; r < document.recordCount; ++r)
    if (document.index[r] & SelectedBit) rows.push_back(static_cast<int32_t>(r));
  return rows;
}

void ListViewRig::Select(std::initializer_list<int32_t> rows) {
  // Sets the bit straight in the index, so the view is not told and no repaint is recorded.
  for (int32_t row : rows) view->Document().index[row] |= SelectedBit;
}

int ListViewRig::RowY(int32_t row) const {
  // With row 2 and top row 0: 20 + 2 * 16 + 8 = 60.
  return kRigMetrics.rowHeight + (row - Window().topRow) * kRigMetrics.lineHeight + kRigMetrics.lineHeight / 2;
}

void ListViewRig::Click(int32_t row, KeyFlags keys) {
  const PixelPoint point{50, RowY(row)};
  surface.cursor = point;
  view->LeftButtonDown(point, keys | kLeftButtonFlag);
  view->LeftButtonUp(point, keys);
  surface.RunPosted(*view);
}

void ListViewRig::Resize(int width, int height) {
  surface.client = {0, 0, width, height};
  view->Size(SizeType::Restored, width, height);
}

void ListViewRig::Key(ListKey key, std::initializer_list<PhysicalKey> held) {
  // Keys stay held until the posted events have run, as those may query them too.
  surface.keysDown = held;
  view->KeyDown(key);
  surface.RunPosted(*view);
  surface.keysDown.clear();
}

}  // namespace kemx::test
