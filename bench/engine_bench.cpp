// SPDX-License-Identifier: MIT
// The time each of the engine's operations takes, as a press of Go! runs them.
#include "engine/determineresistance.h"
#include "engine/findstandard.h"
#include "engine/integerentry.h"
#include "engine/numberentry.h"
#include "engine/numbertext.h"
#include "engine/stdvalues.h"

#include "tests/support/e24.h"
#include "tests/support/fakeform.h"

#include <benchmark/benchmark.h>

namespace {

// Times the engine's operations one by one with Google Benchmark, from single conversions and
// lookups up to the two whole jobs. The small ones cycle through differing inputs, so each figure
// is an average over them. The jobs run on a FakeWindow that is set up once outside the timed loop
// and reused on each pass.
void NumberText(benchmark::State& state)
{
    const double values[] = { 4.7, 0.00051, 1.234567890123635, 91e9, 1e18, -0.3 };
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NumberText(values[i++ % std::size(values)], ","));
}
BENCHMARK(NumberText);

void ReadNumber(benchmark::State& state)
{
    const char* texts[] = { "4.6", "  -1.5e+3", "0.00051", "123456789012345678", "inf", "1,2" };
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ReadNumber(texts[i++ % std::size(texts)]));
}
BENCHMARK(ReadNumber);

void ReadInteger(benchmark::State& state)
{
    const char* texts[] = { "47", " \t$1F", "-2147483648", "%101" };
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ReadInteger(texts[i++ % std::size(texts)]));
}
BENCHMARK(ReadInteger);

void NearestStdValue(benchmark::State& state)
{
    double x = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NearestStdValue(x, kE24));
        // Climbs through the decade in steps of 0.7 and restarts at 10 once x reaches 99, so the
        // lookups fall all over the table.
        x = x < 99 ? x + 0.7 : 10;
    }
}
BENCHMARK(NearestStdValue);

void FindStandard(benchmark::State& state)
{
    FakeWindow window;
    window.edResistance.value = "4,6";
    window.cbTolerance.selected = "  5%";
    for (auto _ : state) {
        // The job only appends its lines, so without this the box would grow with each pass.
        window.memoResults.clear();
        engine::FindStandard(window.form, kE24);
    }
}
BENCHMARK(FindStandard);

void DetermineResistance(benchmark::State& state)
{
    FakeWindow window;
    window.determineMode();
    // Codes 4, 5, 6 and 10 are a valid set, worth 45 × 10^6 at 5%. The job leaves the input rings
    // alone, so painting them once is enough.
    for (int ring = 0; ring < 4; ++ring)
        window.rings[ring].fill = engine::DisplayColor(ring == 3 ? 10 : 4 + ring);
    std::int32_t ringCount = 0;
    for (auto _ : state) {
        window.memoResults.clear();
        engine::DetermineResistance(window.form, ringCount);
    }
}
BENCHMARK(DetermineResistance);

} // namespace

BENCHMARK_MAIN();
