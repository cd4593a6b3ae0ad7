// The Active Plan page's refresh without the child process:
// cutting the captured powercfg outputs into lines, reading the schemes,
// parsing the query and formatting the values on the page's worker thread, and
// handing them back to a headless main thread, against an in-memory view.
#include <benchmark/benchmark.h>

#include <string>

#include "PlansTestSupport.h"
#include "plans/QueryParsing.h"
#include "settingswindow/ActivePlanPresenter.h"
#include "system/BrightnessDevices.h"
#include "system/ConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using plans_test::Fixture;

std::wstring NumberedGuid(int n) {
    const std::wstring digits = std::to_wstring(n);
    return L"381b4222-f694-41f0-9685-" + std::wstring(12 - digits.size(), L'0') + digits;
}

// "powercfg -list" with `count` schemes, the last one active.
std::wstring Listing(int count) {
    std::wstring text =
        L"\r\nExisting Power Schemes (* Active)\r\n-----------------------------------\r\n";
    for (int n = 0; n < count; ++n) {
        text += L"Power Scheme GUID: " + NumberedGuid(n) + L"  (Scheme number " +
                std::to_wstring(n) + L")" + (n == count - 1 ? L" *" : L"") + L"\r\n";
    }
    return text;
}

// The captured query with unrelated setting blocks put before it, until it has
// at least `lines` lines: every marker search then runs past all of them.
std::wstring GrownQuery(std::size_t lines) {
    const std::wstring query = Fixture("vista-query.txt");
    const std::wstring block =
        L"    Power Setting GUID: 94ac6d29-73ce-41a6-809f-6363ba21b47e  (Allow hybrid sleep)\r\n"
        L"      Possible Setting Index: 000\r\n"
        L"      Possible Setting Friendly Name: Off\r\n"
        L"      Possible Setting Index: 001\r\n"
        L"      Possible Setting Friendly Name: On\r\n"
        L"    Current AC Power Setting Index: 0x00000001\r\n"
        L"    Current DC Power Setting Index: 0x00000001\r\n"
        L"\r\n";
    const std::size_t queryLines = SplitLines(query).size();
    std::wstring text;
    for (std::size_t have = queryLines; have < lines; have += 8) {
        text += block;
    }
    return text + query;
}

// Answers "-list" and any query with fixed texts, as a captured run would.
class CapturedRunner : public sys::ConsoleRunner {
public:
    CapturedRunner(std::wstring listing, std::wstring query)
        : listing_(std::move(listing)), query_(std::move(query)) {}
    std::wstring RunCommandCapture(const sys::ConsoleCommand& command, std::stop_token) override {
        return command.Arguments.at(0).Text == L"-list" ? listing_ : query_;
    }

private:
    std::wstring listing_;
    std::wstring query_;
};

class NoDisplays : public sys::BrightnessDevices {
public:
    sys::OpenedBrightnessDevice OpenBrightnessDevice() override { return {}; }
};

class NullView : public ActivePlanView {
public:
    void ClearSchemeItems() override { items_ = 0; }
    void AddSchemeItem(const std::wstring& text) override {
        benchmark::DoNotOptimize(text.data());
        ++items_;
    }
    int SchemeItemCount() override { return items_; }
    std::wstring SchemeItem(int) override { return {}; }
    int SelectedSchemeItem() override { return selected_; }
    void SelectSchemeItem(int index) override { selected_ = index; }
    void SetValueText(ValueRow, const std::wstring& text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void SetSwitchStates(bool, bool) override {}

private:
    int items_ = 0;
    int selected_ = -1;
};

void RunRefreshes(benchmark::State& state, int osVersionCode, std::wstring listing,
                  std::wstring query) {
    const std::size_t bytes = (listing.size() + query.size()) * sizeof(wchar_t);
    CapturedRunner runner(std::move(listing), std::move(query));
    NoDisplays displays;
    sys::FakePowerSchemes api; // answers nothing: the powercfg route
    NullView view;
    plans_test::MainThread main;
    ActivePlanPresenter page(view, runner, api, displays, osVersionCode, main.Runner());
    for (auto _ : state) {
        page.Refresh();
        main.Settle(page);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// A real-sized Vista-style refresh: 20 schemes and the full query.
void BM_VistaRefresh20Schemes(benchmark::State& state) {
    RunRefreshes(state, 61, Listing(20), Fixture("vista-query.txt"));
}
BENCHMARK(BM_VistaRefresh20Schemes);

// A real-sized XP-style refresh: the captured listing and query.
void BM_XpRefresh(benchmark::State& state) {
    RunRefreshes(state, 51, Fixture("xp-list.txt"), Fixture("xp-query.txt"));
}
BENCHMARK(BM_XpRefresh);

// The refresh with the query grown to state.range(0) lines.
void BM_VistaRefreshGrownQuery(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    RunRefreshes(state, 61, Listing(20), GrownQuery(lines));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VistaRefreshGrownQuery)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The query parsing alone (lines to the seven slots of both arrays).
void BM_ParseVistaQueryGrown(benchmark::State& state) {
    const OutputLines lines = SplitLines(GrownQuery(static_cast<std::size_t>(state.range(0))));
    ValueTexts ac;
    ValueTexts dc;
    for (auto _ : state) {
        ParseVistaQuery(lines, ac, dc);
        benchmark::DoNotOptimize(ac[0].data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseVistaQueryGrown)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Cutting a grown output into lines alone.
void BM_SplitLinesGrown(benchmark::State& state) {
    const std::wstring text = GrownQuery(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitLines(text).size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitLinesGrown)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
