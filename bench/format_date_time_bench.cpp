#include <benchmark/benchmark.h>

#include <cstdint>

#include "shell/date_time.h"

namespace {

// A two-rule zone, stepping through a year so that every branch of the rule arithmetic is taken.
static void FormatDateTime(benchmark::State& state) {
  kemx::TimeZoneSettings settings;
  settings.sdMon = 4;
  settings.sdWeek = 1;
  settings.sdTod = 120;
  settings.dsMon = 10;
  settings.dsWeek = 5;
  settings.dsTod = 120;
  settings.utcStdBias = 10300;
  settings.utcDstBias = 10240;
  kemx::DateDisplay display;
  display.zone = kemx::NormalizeTimeZone(settings);

  int32_t time = 1010000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kemx::FormatDateTime(display, time));
    time += 3607;
    if (time > 1041379200) time = 1010000000;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatDateTime);

}  // namespace
