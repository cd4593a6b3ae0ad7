// The pointer hook's own work per event: the edge decision, for points away
// from the edges (almost every event), at them and on a monitor beside them.
#include <benchmark/benchmark.h>

#include <array>

#include "app/EdgeTouch.h"

using namespace app;

namespace {

constexpr int Top = 325;
constexpr int Width = 1920;

void Decide(benchmark::State& state, std::array<int, 2> point) {
    int x = point[0];
    int y = point[1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        EdgeTouch touch = TouchedEdges(x, y, Top, Width, 430);
        benchmark::DoNotOptimize(touch);
    }
}

BENCHMARK_CAPTURE(Decide, MiddleOfTheScreen, std::array{960, 540});
BENCHMARK_CAPTURE(Decide, AboveTheBand, std::array{1, 100});
BENCHMARK_CAPTURE(Decide, LeftEdgeInTheBand, std::array{0, 400});
BENCHMARK_CAPTURE(Decide, RightEdgeInTheBand, std::array{1919, 400});
BENCHMARK_CAPTURE(Decide, MonitorLeftOfThePrimary, std::array{-800, 400});

} // namespace

BENCHMARK_MAIN();
