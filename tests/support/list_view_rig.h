#pragma once
// A list view over a fake document, surface and formatter, created as the
// widget creates it: a size notification, then the first paint.
#include <filesystem>
#include <memory>
#include <vector>

#include "fake_list_formatter.h"
#include "fake_list_surface.h"
#include "listwin/list_view.h"
#include "recording_sink.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx::test {

// RowHeight 20, LineHeight 16, AveCharWidth 8: a 180-pixel client shows 10 whole rows.
inline constexpr ListMetrics kRigMetrics{20, 16, 8, 16};

struct RigOptions {
  PixelRect client{0, 0, 400, 180};
  std::filesystem::path filePath = "/profile/VLINK4.DAT";
  FileTime fileTime = 0;
  Settings settings{};
};

class ListViewRig {
 public:
  ListViewRig(DocKind kind, uint32_t count, RigOptions options = {});

  FakeListSurface surface;
  FakeListFormatter formatter;
  Settings settings;
  RecordingSink sink;
  NoProgress progress;
  std::unique_ptr<ListView> view;

  const ListWindow& Window() const { return view->Window(); }
  int32_t FocusRow() const { return Window().topRow + Window().focusRowOffset; }
  std::vector<int32_t> SelectedRows() const;
  void Select(std::initializer_list<int32_t> rows);

  // y of the middle of a visible row.
  int RowY(int32_t row) const;
  // Button down and up on a visible row, with the mouse-key flags of both.
  void Click(int32_t row, KeyFlags keys = 0);
  void Resize(int width, int height);
  void Key(ListKey key, std::initializer_list<PhysicalKey> held = {});
};

}  // namespace kemx::test
