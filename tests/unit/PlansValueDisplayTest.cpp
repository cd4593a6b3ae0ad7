#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using plans_test::Fixture;
using plans_test::MemoryActivePlanView;
using Rows = std::array<std::wstring, 6>;

const std::wstring List = L"powercfg.exe -list";

// The rows of the Balanced scheme of vista-query.txt.
const Rows VistaAc{L"After 10 mins", L"After 20 mins", L"After 30 mins",
                   L"Never",         L"5% - 100%",     L"100"};
const Rows VistaDc{L"After 5 mins",  L"After 10 mins", L"After 15 mins",
                   L"After 6 hours", L"5% - 75%",      L"40"};

struct Harness {
    explicit Harness(int osVersionCode)
        : page(view, runner, api, displays, osVersionCode, main.Runner()) {}
    void VistaFixtures() {
        runner.Outputs[List] = Fixture("vista-list.txt");
        runner.Outputs[L"powercfg.exe /query 381b4222-f694-41f0-9685-ff5bb260df2e"] =
            Fixture("vista-query.txt");
    }
    void XpFixtures(const std::wstring& query) {
        runner.Outputs[List] = Fixture("xp-list.txt");
        runner.Outputs[L"powercfg.exe /query"] = query;
    }
    void Refresh() {
        page.Refresh();
        main.Settle(page);
    }
    plans_test::MainThread main;
    MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    ActivePlanPresenter page;
};

TEST(PlansValueDisplay, ShowAcStartsTrueAndTheSwitchesFollowIt) {
    Harness h(61);
    h.VistaFixtures();
    h.Refresh();
    EXPECT_TRUE(h.view.ACOn);
    EXPECT_FALSE(h.view.DCOn);
    EXPECT_EQ(h.view.Values, VistaAc);
    const std::size_t commands = h.runner.Commands.size();
    h.page.ShowSource(PowerSource::Dc); // the picture and its caption share the handler
    EXPECT_FALSE(h.view.ACOn);
    EXPECT_TRUE(h.view.DCOn);
    EXPECT_EQ(h.view.Values, VistaDc);
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_TRUE(h.view.ACOn);
    EXPECT_FALSE(h.view.DCOn);
    EXPECT_EQ(h.view.Values, VistaAc);
    h.view.Values.fill(L"");
    h.page.ShowSource(PowerSource::Ac); // pressing the switch already on shows the same again
    EXPECT_EQ(h.view.Values, VistaAc);
    EXPECT_EQ(h.runner.Commands.size(), commands); // no command runs
}

TEST(PlansValueDisplay, XpRowsCapitalizeTheProcessorValueOnly) {
    for (int code : {51, 52}) {
        Harness h(code);
        std::wstring query = Fixture("xp-query.txt");
        query.replace(query.find(L"After 15 mins"), 13, L"AFTER 15 MINS");
        h.XpFixtures(query);
        h.Refresh();
        EXPECT_EQ(h.view.Values, (Rows{L"AFTER 15 MINS", L"After 30 mins", L"After 20 mins",
                                       L"After 3 hours", L"Adaptive", L"None"}))
            << code;
    }
    Harness h(51);
    for (const auto& [value, shown] :
         {std::pair<std::wstring, std::wstring>{L"    X", L"X"}, {L"", L""}}) {
        std::wstring query = Fixture("xp-query.txt");
        const std::wstring dc = L"Processor Throttle (DC)    ADAPTIVE";
        query.replace(query.find(dc), dc.size(), L"Processor Throttle (DC)" + value);
        h.XpFixtures(query);
        h.Refresh();
        h.page.ShowSource(PowerSource::Dc);
        EXPECT_EQ(h.view.Value(ValueRow::ProcessorThrottle), shown);
    }
    for (int code : {50, 59}) { // below 60 the switch shows the XP rows, also when nothing is read
        Harness other(code);
        other.page.ShowSource(PowerSource::Ac);
        EXPECT_EQ(other.view.Value(ValueRow::ProcessorThrottle), L"") << code;
    }
}

TEST(PlansValueDisplay, VistaProcessorRowReadsMinimumAndMaximum) {
    Harness h(100);
    h.VistaFixtures();
    h.Refresh();
    EXPECT_EQ(h.view.Value(ValueRow::ProcessorThrottle), L"5% - 100%");
    h.page.ShowSource(PowerSource::Dc);
    EXPECT_EQ(h.view.Value(ValueRow::ProcessorThrottle), L"5% - 75%");
}

TEST(PlansValueDisplay, RefreshShowsTheSourceLastChosen) {
    Harness h(61);
    h.VistaFixtures();
    h.page.ShowSource(PowerSource::Dc);
    h.Refresh();
    EXPECT_TRUE(h.view.DCOn);
    EXPECT_EQ(h.view.Values, VistaDc);
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_TRUE(h.view.ACOn);
    EXPECT_FALSE(h.view.DCOn);
    EXPECT_EQ(h.view.Value(ValueRow::DisplayBrightness), L"100");
}

TEST(PlansValueDisplay, AnEmptyRefreshEmptiesTheLabelsButKeepsTheValues) {
    Harness h(61);
    h.VistaFixtures();
    h.Refresh();
    h.runner.Outputs.clear(); // powercfg prints nothing
    h.Refresh();
    EXPECT_EQ(h.view.Values, Rows{});
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_EQ(h.view.Values, (Rows{L"After 10 mins", L"After 20 mins", L"After 30 mins", L"Never",
                                   L"5% - 100%", L"None"}));
}

} // namespace
