#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

namespace {

using plans_test::MemoryActivePlanView;

struct Harness {
    explicit Harness(int osVersionCode)
        : page(view, runner, api, displays, osVersionCode, main.Runner()) {}
    plans_test::MainThread main;
    MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    ActivePlanPresenter page;
};

void Fill(ActivePlanPresenter& page) {
    page.ACValues = {L"ac0", L"ac1", L"ac2", L"ac3", L"AC FOUR", L"ac5", L"ac6"};
    page.DCValues = {L"dc0", L"dc1", L"dc2", L"dc3", L"DC FOUR", L"dc5", L"dc6"};
}

TEST(PlansValueDisplay, ShowAcStartsTrueAndTheSwitchesFollowIt) {
    Harness h(61);
    EXPECT_TRUE(h.page.ShowAC);
    Fill(h.page);
    h.page.ShowSource(PowerSource::Dc); // the picture and its caption share the handler
    EXPECT_FALSE(h.page.ShowAC);
    EXPECT_FALSE(h.view.ACOn);
    EXPECT_TRUE(h.view.DCOn);
    EXPECT_EQ(h.view.Values, (std::array<std::wstring, 6>{L"dc0", L"dc1", L"dc2", L"dc3",
                                                          L"DC FOUR - dc5", L"dc6"}));
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_TRUE(h.page.ShowAC);
    EXPECT_TRUE(h.view.ACOn);
    EXPECT_FALSE(h.view.DCOn);
    EXPECT_EQ(h.view.Values[0], L"ac0");
    h.page.ShowSource(PowerSource::Ac); // pressing the switch already on shows the same again
    EXPECT_EQ(h.view.Values[4], L"AC FOUR - ac5");
    EXPECT_TRUE(h.runner.Commands.empty()); // no command runs
}

TEST(PlansValueDisplay, XpRowsCapitalizeTheProcessorValueOnly) {
    for (int code : {51, 52, 50, 59}) { // below 60 the switch shows the XP rows
        Harness h(code);
        Fill(h.page);
        h.page.ShowSource(PowerSource::Ac);
        EXPECT_EQ(h.view.Values,
                  (std::array<std::wstring, 6>{L"ac0", L"ac1", L"ac2", L"ac3", L"Ac four", L"ac6"}))
            << code;
    }
    Harness h(51);
    for (const auto& [slot, shown] :
         {std::pair<std::wstring, std::wstring>{L"X", L"X"}, {L"", L""}}) {
        h.page.DCValues[ProcessorSlot] = slot;
        h.page.ShowSource(PowerSource::Dc);
        EXPECT_EQ(h.view.Value(ValueRow::ProcessorThrottle), shown);
    }
}

TEST(PlansValueDisplay, VistaProcessorRowReadsMinimumAndMaximum) {
    Harness h(100);
    h.page.ACValues[ProcessorSlot] = L"5%";
    h.page.ACValues[MaximumProcessorSlot] = L"100%";
    h.page.ShowVistaValues();
    EXPECT_EQ(h.view.Value(ValueRow::ProcessorThrottle), L"5% - 100%");
}

TEST(PlansValueDisplay, RefreshShowsTheSourceLastChosen) {
    Harness h(61);
    h.runner.Outputs[L"powercfg.exe -list"] = plans_test::Fixture("vista-list.txt");
    h.runner.Outputs[L"powercfg.exe /query 381b4222-f694-41f0-9685-ff5bb260df2e"] =
        plans_test::Fixture("vista-query.txt");
    h.page.ShowSource(PowerSource::Dc);
    h.page.Refresh();
    h.main.Settle(h.page);
    EXPECT_TRUE(h.view.DCOn);
    EXPECT_EQ(h.view.Values,
              (std::array<std::wstring, 6>{L"After 5 mins", L"After 10 mins", L"After 15 mins",
                                           L"After 6 hours", L"5% - 75%", L"40"}));
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_TRUE(h.view.ACOn);
    EXPECT_FALSE(h.view.DCOn);
    EXPECT_EQ(h.view.Value(ValueRow::DisplayBrightness), L"100");
}

TEST(PlansValueDisplay, AnEmptyRefreshEmptiesTheLabelsButKeepsTheArrays) {
    Harness h(61);
    Fill(h.page);
    h.page.Refresh(); // powercfg prints nothing
    h.main.Settle(h.page);
    EXPECT_EQ(h.view.Values, (std::array<std::wstring, 6>{}));
    h.page.ShowSource(PowerSource::Ac);
    EXPECT_EQ(h.view.Values, (std::array<std::wstring, 6>{L"ac0", L"ac1", L"ac2", L"ac3",
                                                          L"AC FOUR - ac5", L"None"}));
}

TEST(PlansValueDisplay, ClearValueLabelsEmptiesAllSix) {
    Harness h(51);
    h.page.ClearValueLabels();
    EXPECT_EQ(h.view.Values, (std::array<std::wstring, 6>{}));
}

} // namespace
