#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using State = sys::BrightnessDeviceState;

struct XpPage {
    explicit XpPage(int osVersionCode = 51)
        : page(view, runner, api, displays, osVersionCode, main.Runner()) {
        runner.Outputs[L"powercfg.exe -list"] = plans_test::Fixture("xp-list.txt");
        runner.Outputs[L"powercfg.exe /query"] = plans_test::Fixture("xp-query.txt");
    }
    std::wstring ShownBrightness(bool ac) {
        ac ? page.ShowSource(PowerSource::Ac) : page.ShowSource(PowerSource::Dc);
        return view.Value(ValueRow::DisplayBrightness);
    }
    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    ActivePlanPresenter page;
};

TEST(PlansBrightness, XpShowsTheDriversLevelsForAcAndDc) {
    XpPage xp;
    xp.displays.Display.Answers = {sys::DisplayBrightness{0, 70, 40},
                                   sys::DisplayBrightness{0, 70, 40}};
    xp.page.OpenBrightnessDevice();
    xp.page.Refresh();
    xp.main.Settle(xp.page);
    EXPECT_EQ(xp.displays.Display.Policies, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(xp.view.Value(ValueRow::DisplayBrightness), L"70");
    EXPECT_EQ(xp.ShownBrightness(false), L"40");
    EXPECT_EQ(xp.ShownBrightness(true), L"70");
}

TEST(PlansBrightness, EachLevelComesFromItsOwnAnswer) {
    XpPage xp;
    xp.displays.Display.Answers = {sys::DisplayBrightness{0, 11, 22},
                                   sys::DisplayBrightness{0, 33, 44}};
    xp.page.OpenBrightnessDevice();
    xp.page.Refresh();
    xp.main.Settle(xp.page);
    EXPECT_EQ(xp.ShownBrightness(true), L"11");
    EXPECT_EQ(xp.ShownBrightness(false), L"44");
}

TEST(PlansBrightness, RefusalsLeaveNone) {
    struct Case {
        const char* what;
        std::vector<std::optional<sys::DisplayBrightness>> answers;
        const wchar_t* ac;
        const wchar_t* dc;
    };
    const Case cases[] = {
        {"second refused", {sys::DisplayBrightness{0, 70, 40}, std::nullopt}, L"70", L"None"},
        {"first refused", {std::nullopt, sys::DisplayBrightness{0, 70, 40}}, L"None", L"None"},
        {"both refused", {}, L"None", L"None"},
    };
    for (const Case& c : cases) {
        XpPage xp;
        xp.displays.Display.Answers = c.answers;
        xp.page.OpenBrightnessDevice();
        xp.page.Refresh();
        xp.main.Settle(xp.page);
        EXPECT_EQ(xp.ShownBrightness(true), c.ac) << c.what;
        EXPECT_EQ(xp.ShownBrightness(false), c.dc) << c.what;
        const std::size_t asked = c.answers.empty() || !c.answers[0] ? 1 : 2;
        EXPECT_EQ(xp.displays.Display.Policies.size(), asked) << c.what;
    }
}

TEST(PlansBrightness, EachShowReadsAnewAfterSettingNone) {
    XpPage xp;
    xp.displays.Display.Answers = {sys::DisplayBrightness{0, 70, 40},
                                   sys::DisplayBrightness{0, 70, 40}};
    xp.page.OpenBrightnessDevice();
    xp.page.Refresh();
    xp.main.Settle(xp.page);
    xp.page.Refresh(); // the driver refuses from now on
    xp.main.Settle(xp.page);
    EXPECT_EQ(xp.ShownBrightness(true), L"None");
    EXPECT_EQ(xp.displays.Display.Policies.size(), 3u);
    EXPECT_EQ(xp.displays.Display.Opened, 1); // opened once, not reopened
}

TEST(PlansBrightness, NoDeviceOrAFailedOpenShowsNone) {
    for (State state : {State::NoDevice, State::Failed}) {
        XpPage xp;
        xp.displays.State = state;
        xp.page.OpenBrightnessDevice();
        xp.page.Refresh();
        xp.main.Settle(xp.page);
        EXPECT_EQ(xp.ShownBrightness(true), L"None");
        EXPECT_EQ(xp.ShownBrightness(false), L"None");
        EXPECT_TRUE(xp.displays.Display.Policies.empty());
    }
}

TEST(PlansBrightness, VistaShowsTheSchemesSettingAndNeverAsksTheDriver) {
    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    displays.AnswerAlways(70, 40);
    runner.Outputs[L"powercfg.exe -list"] = plans_test::Fixture("vista-list.txt");
    runner.Outputs[L"powercfg.exe /query 381b4222-f694-41f0-9685-ff5bb260df2e"] =
        plans_test::Fixture("vista-query.txt");
    ActivePlanPresenter page(view, runner, api, displays, 61, main.Runner());
    page.OpenBrightnessDevice();
    page.Refresh();
    main.Settle(page);
    EXPECT_TRUE(displays.Display.Policies.empty());
    EXPECT_EQ(view.Value(ValueRow::DisplayBrightness), L"100");
    page.ShowSource(PowerSource::Dc);
    EXPECT_EQ(view.Value(ValueRow::DisplayBrightness), L"40");
}

TEST(PlansBrightness, TheDeviceIsClosedOnlyWhenThePageEnds) {
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    {
        plans_test::MainThread main;
        plans_test::MemoryActivePlanView view;
        sys::FakeConsoleRunner runner;
        ActivePlanPresenter page(view, runner, api, displays, 51, main.Runner());
        page.OpenBrightnessDevice();
        page.Refresh();
        main.Settle(page);
        page.Refresh();
        main.Settle(page);
        EXPECT_EQ(displays.Display.Closed, 0);
    }
    EXPECT_EQ(displays.Display.Opened, 1);
    EXPECT_EQ(displays.Display.Closed, 1);
}

} // namespace
