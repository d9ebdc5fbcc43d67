// ConvertUtf8 runs for every visible cell with UTFDecode on.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/built_in_code_page_tables.h"
#include "formats/code_page_converter.h"

namespace {

// The title is 234 bytes: six times a 39-byte phrase that mixes ASCII with two- and three-byte
// sequences.
void BM_ConvertUtf8Title(benchmark::State& state) {
  const kemx::CodePageConverter converter(*kemx::CodePageTable::Parse(*kemx::BuiltInCodePageTable(1252)));
  std::string title;
  while (title.size() < 200) title += "Caf\xC3\xA9 \xE2\x80\x94 na\xC3\xAFve r\xC3\xA9sum\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D ";
  for (auto _ : state) {
    // ConvertUtf8 changes its argument in place, so each pass needs a fresh copy, whose cost is
    // timed too.
    std::string text = title;
    converter.ConvertUtf8(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * title.size()));
}
BENCHMARK(BM_ConvertUtf8Title);

}  // namespace
