// Painting one screen of a list window costs the same for a thousand records
// as for a million: only the visible cells are formatted.
#include <benchmark/benchmark.h>

#include <string>

#include "listwin/list_view.h"

namespace kemx {
namespace {

class BenchSurface final : public ListSurface {
 public:
  PixelRect ClientRect() const override { return {0, 0, 1200, 20 + 40 * 16}; }
  PixelPoint CursorPosition() const override { return {}; }
  bool IsDown(PhysicalKey) const override { return false; }
  void Invalidate(const PixelRect&, Erase) override {}
  void ScrollArea(int, int, const PixelRect&) override {}
  void RepaintNow() override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  bool MouseCaptured() const override { return false; }
  void StartTimer(int) override {}
  void KillTimer() override {}
  void SetCursor(CursorShape) override {}
  void Post(const PostedEvent&) override {}
  void SetScrollRange(ScrollBar, int, Redraw) override {}
  void SetScrollPos(ScrollBar, int, Redraw) override {}
  void ToggleFocusMark(const PixelRect&) override {}
  void ShowResizeLine(int, int) override {}
  void HideResizeLine() override {}
  bool IsActiveChild() const override { return true; }
  bool TileOrMaximisePending() const override { return false; }
  void PostTileRequest(TileDirection) override {}
};

class BenchFormatter final : public RowFormatter {
 public:
  DocKind Kind() const override { return DocKind::VL; }
  std::optional<std::string> ColumnText(ByteSpan, uint32_t offset, int column) const override {
    return "http://www.example.co.jp/page" + std::to_string(offset) + "/" + std::to_string(column);
  }
  bool HasNumericKey(int) const override { return false; }
  std::optional<uint64_t> NumericKey(ByteSpan, uint32_t, int) const override { return std::nullopt; }
  std::optional<std::string> ClipboardForm(ByteSpan, uint32_t) const override { return std::nullopt; }
};

class NullSink final : public MessageSink {
 public:
  void Show(const std::string&) override {}
};

void BM_ListViewPaintOneScreen(benchmark::State& state) {
  const auto count = static_cast<uint32_t>(state.range(0));
  ListViewSource source;
  source.document.kind = DocKind::VL;
  source.document.recordCount = count;
  source.document.size = count;
  source.document.image.assign(count + 1, 0);
  source.document.index.resize(count + 1);
  for (uint32_t i = 0; i <= count; ++i) source.document.index[i] = i;

  BenchSurface surface;
  BenchFormatter formatter;
  Settings settings;
  NullSink sink;
  NoProgress progress;
  ListView view(std::move(source), formatter, settings, ListMetrics{20, 16, 8, 16}, {surface, sink, progress});
  const PixelRect client = surface.ClientRect();
  view.Size(SizeType::Restored, client.Width(), client.Height());
  view.VScroll(VScrollRequest::Bottom);  // the end of the list costs no more than its start
  for (auto _ : state) benchmark::DoNotOptimize(view.Paint(client));
  state.SetLabel(std::to_string(count) + " records");
}
BENCHMARK(BM_ListViewPaintOneScreen)->Arg(1000)->Arg(1000000);

}  // namespace
}  // namespace kemx
