#include <benchmark/benchmark.h>

#include <string>

#include "viewer/line_measure.h"
#include "viewer/line_table.h"
#include "viewer/shift_jis.h"

namespace kemx {
namespace {

// Measures like a font of fixed widths, one pass over the bytes, as a real one would.
class FixedWidthFont final : public TextMeasure {
 public:
  int RunWidth(std::string_view bytes) const override {
    int width = 0;
    for (size_t position = 0; position < bytes.size();) {
      const size_t length = CharLengthAt(bytes, position);
      width += static_cast<int>(length) * 7;
      position += length;
    }
    return width;
  }
};

// About 60 KB of mixed text: paragraphs of words and double-byte runs.
std::string SampleText() {
  std::string text;
  while (text.size() < 60000) {
    for (int word = 0; word < 40; ++word) text += word % 3 == 0 ? "\x93\xFA\x96\x7B\x8C\xEA " : "quick brown ";
    text += "\r\n\tindented line\r\n\r\n";
  }
  text.push_back('\0');
  return text;
}

void BM_TextViewerLayOut(benchmark::State& state) {
  const std::string text = SampleText();
  const FixedWidthFont font;
  const LineMeasure measure(font, 7);
  for (auto _ : state) benchmark::DoNotOptimize(LayOutLines(measure, text, static_cast<int>(state.range(0))));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextViewerLayOut)->Arg(300)->Arg(1200);

}  // namespace
}  // namespace kemx
