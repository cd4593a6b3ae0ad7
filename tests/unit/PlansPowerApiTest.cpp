/*
 * Checks that a plans page fed by the power scheme API shows the same list, selection and rows as
 * one fed by powercfg text. One set of generated schemes goes both to the fake API and, as printed
 * text, to the fake console runner, so the two routes can be compared string by string. Further
 * tests make single API calls fail by name and look at which powercfg commands run instead. A page
 * is refreshed or picked, then main.Settle runs, and after that the view and the command log are
 * examined.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "PlansTestSupport.h"
#include "plans/GuidText.h"
#include "plans/VistaSettings.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using plans_test::Output;

// The text must be a whole GUID: the optional is dereferenced unchecked, which is undefined when
// parsing failed.
sys::Guid Id(const std::wstring& text) {
    return *ParseGuidText(text);
}

const std::wstring HighPerformance = L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
const std::wstring Balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
const std::wstring PowerSaver = L"a1841308-3541-4fab-bc81-f71556f20b4a";

// Eight digits with leading zeros, as in the query text: 2400 gives 0x00000960. That takes 11
// characters with the terminator, so 16 are enough.
std::wstring Hex(std::uint32_t value) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08x", value);
    return text;
}

// One machine's schemes, served alike by the fake API and as powercfg prints them.
class PlansPowerApi : public testing::Test {
protected:
    PlansPowerApi() {
        // The schemes and the active GUID come before the texts, since the loop below prints what
        // Machine holds and puts " *" after the scheme equal to Active.
        AddScheme(HighPerformance, L"High performance", 1);
        AddScheme(Balanced, L"Balanced", 2);
        AddScheme(PowerSaver, L"Power saver (quiet)", 3);
        api.Active = Id(Balanced);
        std::vector<std::wstring> list{L"", L"Existing Power Schemes (* Active)", L"-----"};
        for (const auto& scheme : api.Machine) {
            const std::wstring guid = GuidText(scheme.Id);
            list.push_back(L"Power Scheme GUID: " + guid + L"  (" + scheme.Name + L")" +
                           (scheme.Id == api.Active ? L" *" : L""));
            runner.Outputs[L"powercfg.exe /query " + guid] = Query(scheme);
        }
        runner.Outputs[L"powercfg.exe -list"] = Output(list);
    }
    // Values that differ per scheme, setting and power source; the last scheme
    // lacks the brightness setting, as a desktop does.
    void AddScheme(const std::wstring& guid, const std::wstring& name, std::uint32_t seed) {
        sys::FakePowerSchemes::Scheme scheme{Id(guid), name, {}};
        // The value runs on from setting to setting. With seed 1 it starts at 600, so a Duration
        // met first gets 2400 for AC and 4200 for DC; another kind after it gets 4200 % 100 + 7 =
        // 7, then 14.
        std::uint32_t value = seed * 600;
        for (const VistaSetting& setting : VistaSettings) {
            if (seed == 3 && setting.Slot == BrightnessSlot) {
                continue;
            }
            for (const sys::PowerLine line : {sys::PowerLine::Ac, sys::PowerLine::Dc}) {
                value = setting.Text == VistaText::Duration ? value + 1800 : value % 100 + 7;
                scheme.Values[{Id(setting.SettingGuid), line}] = value;
            }
        }
        api.Machine.push_back(scheme);
    }
    static std::wstring Query(const sys::FakePowerSchemes::Scheme& scheme) {
        std::vector<std::wstring> lines{L"Power Scheme GUID: " + GuidText(scheme.Id) + L"  (" +
                                        scheme.Name + L")"};
        for (const VistaSetting& setting : VistaSettings) {
            const auto ac = scheme.Values.find({Id(setting.SettingGuid), sys::PowerLine::Ac});
            // A setting the scheme lacks prints no lines at all. AC and DC are stored together, so
            // once AC is found the at() for DC below cannot throw.
            if (ac == scheme.Values.end()) {
                continue;
            }
            lines.push_back(L"  Subgroup GUID: " + std::wstring(setting.SubgroupGuid) + L"  (x)");
            lines.push_back(L"    Power Setting GUID: " + std::wstring(setting.SettingGuid) +
                            L"  (y)");
            lines.push_back(L"    Current AC Power Setting Index: " + Hex(ac->second));
            lines.push_back(L"    Current DC Power Setting Index: " +
                            Hex(scheme.Values.at({Id(setting.SettingGuid), sys::PowerLine::Dc})));
        }
        return Output(lines);
    }

    // What the page shows: the list, the selection and the rows for AC and DC,
    // after a refresh and after a pick of each scheme.
    std::vector<std::wstring> Shown() {
        // A new presenter for each run keeps what the other route read out of this one. Tests
        // index into the result, so its order matters: with three schemes, 0 to 2 are the names, 3
        // is the selection with the active name, and 4 is the first AC row after the refresh.
        page =
            std::make_unique<ActivePlanPresenter>(view, runner, api, displays, 61, main.Runner());
        std::vector<std::wstring> shown;
        const auto rows = [&] {
            for (PowerSource source : {PowerSource::Ac, PowerSource::Dc}) {
                page->ShowSource(source);
                shown.insert(shown.end(), view.Values.begin(), view.Values.end());
            }
        };
        page->Refresh();
        main.Settle(*page);
        shown.insert(shown.end(), view.Items.begin(), view.Items.end());
        shown.push_back(std::to_wstring(view.Selected) + L" " + page->ActiveSchemeName());
        rows();
        for (int item = 0; item < int(view.Items.size()); ++item) {
            view.Pick(*page, item);
            main.Settle(*page);
            rows();
        }
        return shown;
    }
    std::vector<std::wstring> ThroughPowercfg() {
        // Works is put back and the commands are dropped, so a caller can go on to an API run and
        // find the log empty unless that run used powercfg.
        api.Works = false;
        const std::vector<std::wstring> shown = Shown();
        api.Works = true;
        runner.Commands.clear();
        return shown;
    }

    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakePowerSchemes api;
    sys::FakeBrightnessDevices displays;
    // Declared last so that it is destroyed first, before the fakes handed to its constructor.
    std::unique_ptr<ActivePlanPresenter> page;
};

TEST(PlansGuidText, ReadsAndPrintsAsPowercfgDoes) {
    const sys::Guid guid{
        0x381b4222, 0xf694, 0x41f0, {0x96, 0x85, 0xff, 0x5b, 0xb2, 0x60, 0xdf, 0x2e}};
    EXPECT_EQ(GuidText(guid), Balanced);
    EXPECT_EQ(ParseGuidText(Balanced), guid);
    EXPECT_EQ(ParseGuidText(L"381B4222-F694-41F0-9685-FF5BB260DF2E"), guid);
    // One character too many, braces, one digit short, and a last digit that is not hex.
    for (const std::wstring& other : {Balanced + L" ", L"{" + Balanced + L"}", Balanced.substr(1),
                                      std::wstring(L"381b4222-f694-41f0-9685-ff5bb260df2g")}) {
        EXPECT_FALSE(ParseGuidText(other)) << testing::PrintToString(other);
    }
}

TEST_F(PlansPowerApi, BothRoutesShowTheSameRowsAndTheApiRunsNoConsoleTool) {
    const std::vector<std::wstring> byPowercfg = ThroughPowercfg();
    const std::vector<std::wstring> byApi = Shown();
    EXPECT_TRUE(runner.Commands.empty());
    // The one difference: powercfg's list line ends a name at its first ")".
    std::vector<std::wstring> expected = byPowercfg;
    std::replace(expected.begin(), expected.end(), std::wstring(L"Power saver (quiet"),
                 std::wstring(L"Power saver (quiet)"));
    EXPECT_EQ(byApi, expected);
    EXPECT_EQ(view.Items[1], L"Balanced");
    EXPECT_EQ(byApi[3], L"1 Balanced");
}

TEST_F(PlansPowerApi, AFailedCallFallsBackToPowercfgForThatReadAlone) {
    const std::wstring list = L"powercfg.exe -list";
    const std::wstring query = L"powercfg.exe /query " + Balanced;
    struct Case {
        std::string failing;
        std::vector<std::wstring> commands; // of the refresh
    };
    // A failure while the list is read sends the value read through powercfg as well, though
    // ReadValueIndex would still work. When ReadValueIndex itself fails, the list stays with the
    // API and one query runs.
    const Case cases[] = {
        {"Schemes", {list, query}},
        {"ActiveScheme", {list, query}},
        {"FriendlyName", {list, query}},
        {"ReadValueIndex", {query}},
    };
    const std::vector<std::wstring> byPowercfg = ThroughPowercfg();
    for (const Case& c : cases) {
        api.Failing = c.failing;
        runner.Commands.clear();
        page =
            std::make_unique<ActivePlanPresenter>(view, runner, api, displays, 61, main.Runner());
        page->Refresh();
        main.Settle(*page);
        EXPECT_EQ(runner.CommandTexts(), c.commands) << c.failing;
        EXPECT_EQ(view.Selected, 1) << c.failing;
        EXPECT_EQ(view.Values[0], byPowercfg[4]) << c.failing; // the first row, AC
    }
}

TEST_F(PlansPowerApi, TheChosenSchemeIsMadeActiveThroughTheApiElsePowercfg) {
    api.Works = true;
    // Once the list came through powercfg, so does the switch: a system that
    // cannot list its schemes through the API is not trusted to switch them.
    for (const std::string failing : {"", "SetActiveScheme", "Schemes"}) {
        api.Failing = failing;
        // Balanced is made active again in each pass, so that picking item 2 is a real change
        // whatever the pass before it activated.
        api.Active = Id(Balanced);
        api.Activated.clear();
        runner.Commands.clear();
        page =
            std::make_unique<ActivePlanPresenter>(view, runner, api, displays, 61, main.Runner());
        page->Refresh();
        main.Settle(*page);
        view.Pick(*page, 2);
        main.Settle(*page);
        // Drops what the refresh and the pick ran, so that the checks below see the switch alone.
        runner.Commands.clear();
        page->ActivateChosenScheme();
        main.Settle(*page);
        if (failing.empty()) {
            EXPECT_EQ(api.Activated, std::vector<sys::Guid>{Id(PowerSaver)});
            EXPECT_TRUE(runner.Commands.empty());
        } else {
            EXPECT_TRUE(api.Activated.empty());
            EXPECT_EQ(runner.CommandTexts(),
                      std::vector<std::wstring>{L"powercfg.exe /SETACTIVE " + PowerSaver});
        }
    }
}

} // namespace
