/*
 * Tests how powercfg's scheme list becomes the items, the selection and the value rows of the
 * plans page, and which commands a refresh, a pick and an activation run. Canned outputs are keyed
 * by the exact command text; the presenter reads them, fills an in-memory view, and the tests
 * compare that view and the command log. Vista style identifies schemes by GUID and finds the
 * active one by its mark, while XP style uses names and learns the active one from a query.
 * Presenter calls that may run commands are followed by main.Settle before results are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PlansTestSupport.h"
#include "plans/PlanStyle.h"
#include "plans/SchemeLines.h"
#include "settingswindow/ActivePlanPresenter.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using plans_test::Fixture;
using plans_test::Output;

const std::wstring Balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
const std::wstring HighPerformance = L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
const std::wstring PowerSaver = L"a1841308-3541-4fab-bc81-f71556f20b4a";

const std::wstring List = L"powercfg.exe -list";
// With no scheme named, the XP query describes the active one, and the name in its output is what
// the page looks for in the list.
const std::wstring QueryActive = L"powercfg.exe /query";
std::wstring Query(const std::wstring& what) {
    return L"powercfg.exe /query " + what;
}

// Two spaces stand before the parenthesis, because the reader accepts no other count, and the
// active mark comes after the closing one.
std::wstring SchemeLine(const std::wstring& guid, const std::wstring& name, bool active = false) {
    return L"Power Scheme GUID: " + guid + L"  (" + name + L")" + (active ? L" *" : L"");
}

// A GUID whose last group counts schemes: 00000000-0000-0000-0000-0000000000nn.
std::wstring NumberedGuid(int n) {
    // Pads to the twelve digits of the last group: 7 becomes eleven zeros and a 7. The number must
    // not be negative, as a minus sign is no hex digit.
    std::wstring digits = std::to_wstring(n);
    return L"00000000-0000-0000-0000-" + std::wstring(12 - digits.size(), L'0') + digits;
}

// Holds one view and one set of fakes for a whole test, while the page can be replaced within it.
// A test that builds several pages therefore finds the items, values and commands of the page
// before, and resets what it is about to check. The fake API gets no schemes here, and the tests
// expect the reads to show up as powercfg commands. The page is declared last so that it is
// destroyed before the objects it was given.
class PlansSchemeList : public testing::Test {
protected:
    ActivePlanPresenter& Page(int osVersionCode) {
        // Replaces the page, so a reference returned by an earlier call dangles from here on. The
        // brightness device is opened at once, which is why a test that wants another device state
        // sets displays.State before calling this.
        page = std::make_unique<ActivePlanPresenter>(view, runner, api, displays, osVersionCode,
                                                     main.Runner());
        page->OpenBrightnessDevice();
        return *page;
    }
    void VistaFixtures() {
        // Only Balanced, the active scheme in the list, gets a query output. A test that looks at
        // the values of another scheme must add its output itself.
        runner.Outputs[List] = Fixture("vista-list.txt");
        runner.Outputs[Query(Balanced)] = Fixture("vista-query.txt");
    }
    void XpFixtures() {
        runner.Outputs[List] = Fixture("xp-list.txt");
        runner.Outputs[QueryActive] = Fixture("xp-query.txt");
    }
    std::vector<std::wstring> Commands() const { return runner.CommandTexts(); }

    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    sys::FakeConsoleRunner runner;
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    std::unique_ptr<ActivePlanPresenter> page;
};

TEST(PlansSchemeLines, ReadsTheWorkedVistaLine) {
    const std::optional<PowerScheme> scheme =
        ReadVistaSchemeLine(SchemeLine(Balanced, L"Balanced", true));
    ASSERT_TRUE(scheme);
    EXPECT_EQ(scheme->Name, L"Balanced");
    // The stored GUID keeps the first of the two spaces that follow it: 36 characters and the
    // space make 37.
    EXPECT_EQ(scheme->GuidText, Balanced + L" ");
    EXPECT_EQ(scheme->GuidText.size(), 37u);
    EXPECT_TRUE(scheme->IsActive);
}

TEST(PlansSchemeLines, FindsTheSchemeByItsGuidAndParenthesisWhateverTheLabels) {
    struct Case {
        std::wstring line;
        std::optional<PowerScheme> scheme;
    };
    // The name runs from "(" to the first ")", and a "*" counts as the mark when it stands
    // anywhere after that ")". In "(Saver*)" the star comes before it and is part of the name. In
    // "(Two (x) y*)" the name ends at "Two (x", the star falls in the rest, " y*)", and the scheme
    // reads as active. "(My (quiet) plan)" is cut the same way but has no star in its rest.
    const Case cases[] = {
        {L"Existing Power Schemes (* Active)", std::nullopt},
        {L"power scheme guid: " + Balanced + L"  (Balanced)",
         PowerScheme{L"Balanced", Balanced + L" ", false}},
        {L"Energieschema-GUID: " + Balanced + L"  (H\u00f6chstleistung) *",
         PowerScheme{L"H\u00f6chstleistung", Balanced + L" ", true}},
        {L"\u96fb\u6e90\u8a2d\u5b9a\u306e GUID: " + Balanced + L"  (\u7701\u96fb\u529b)",
         PowerScheme{L"\u7701\u96fb\u529b", Balanced + L" ", false}},
        {Balanced + L"  (Bare)", PowerScheme{L"Bare", Balanced + L" ", false}},
        {SchemeLine(Balanced, L"My (quiet) plan"),
         PowerScheme{L"My (quiet", Balanced + L" ", false}},
        {SchemeLine(Balanced, L"Say \"hi\""), PowerScheme{L"Say \"hi\"", Balanced + L" ", false}},
        {SchemeLine(Balanced, L""), PowerScheme{L"", Balanced + L" ", false}},
        // A "*" in the name is the user's text, not the mark.
        {SchemeLine(Balanced, L"*Star"), PowerScheme{L"*Star", Balanced + L" ", false}},
        {SchemeLine(Balanced, L"Saver*"), PowerScheme{L"Saver*", Balanced + L" ", false}},
        {SchemeLine(Balanced, L"Saver*", true), PowerScheme{L"Saver*", Balanced + L" ", true}},
        {SchemeLine(Balanced, L"Two (x) y*"), PowerScheme{L"Two (x", Balanced + L" ", true}},
        // No ")": no name, and no mark.
        {L"Power Scheme GUID: " + Balanced + L"  (Balanced *",
         PowerScheme{L"", Balanced + L" ", false}},
        {L"Power Scheme GUID: " + Balanced + L"  (Balanced",
         PowerScheme{L"", Balanced + L" ", false}},
        // The GUID must be followed by two spaces and "(".
        {L"Power Scheme GUID: " + Balanced + L" (Balanced)", std::nullopt},
        {L"Power Scheme GUID: " + Balanced + L"   (Balanced)", std::nullopt},
        // A GUID must stand alone and be whole.
        {L"Power Scheme GUID: 0" + Balanced + L"  (Longer)", std::nullopt},
        {L"Power Scheme GUID: " + Balanced.substr(1) + L"  (Shorter)", std::nullopt},
        {L"Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2g  (Not hex)", std::nullopt},
        // A GUID without the parenthesis earlier on the line is passed over.
        {L"Alias " + HighPerformance + L" of " + Balanced + L"  (Second)",
         PowerScheme{L"Second", Balanced + L" ", false}},
        {L"Power Scheme GUID: ab  (AB x)", std::nullopt},
        {L"Power Scheme GUID: ", std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadVistaSchemeLine(c.line), c.scheme) << testing::PrintToString(c.line);
    }
}

TEST(PlansSchemeLines, OnlyGuidShapedTextsArePassed) {
    struct Case {
        std::wstring guid;
        bool shaped;
    };
    // The accepted form is the one PowerScheme keeps, 36 characters and a single space. Length
    // alone does not pass: the text with its first hyphen moved to the end still has 37 characters
    // and four hyphens, but in the wrong places, and the one with a double quote among its digits
    // has the right length too.
    const Case cases[] = {
        {Balanced + L" ", true},
        {L"381B4222-F694-41F0-9685-FF5BB260DF2E ", true},
        {Balanced, false}, // without the space
        {Balanced + L"  ", false},
        {L" " + Balanced, false},
        {L"381b4222f694-41f0-9685-ff5bb260df2e- ", false},
        {L"381b4222-f694-41f0-9685-ff5bb260df2g ", false},
        {L"381b4222-f694-41f0-9685-ff5bb260df\"e ", false},
        {L"x & calc.exe ", false},
        {L"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsGuidShaped(c.guid), c.shaped) << testing::PrintToString(c.guid);
    }
}

// --- Vista style -------------------------------------------------------------

TEST_F(PlansSchemeList, VistaRefreshListsSelectsTheActiveSchemeAndShowsItsQuery) {
    VistaFixtures();
    ActivePlanPresenter& p = Page(61);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items,
              (std::vector<std::wstring>{L"High performance", L"Balanced", L"Power saver"}));
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(p.ActiveSchemeIndex(), 1);
    EXPECT_EQ(p.ActiveSchemeName(), L"Balanced");
    EXPECT_EQ(p.Schemes()[0], (PowerScheme{L"High performance", HighPerformance + L" ", false}));
    EXPECT_EQ(p.Schemes()[1], (PowerScheme{L"Balanced", Balanced + L" ", true}));
    EXPECT_EQ(p.Schemes()[2], (PowerScheme{L"Power saver", PowerSaver + L" ", false}));
    // One query follows the list, for the active scheme, and its command carries the GUID without
    // the stored trailing space.
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(Balanced)}));
    EXPECT_EQ(view.Values,
              (std::array<std::wstring, 6>{L"After 10 mins", L"After 20 mins", L"After 30 mins",
                                           L"Never", L"5% - 100%", L"100"}));
    EXPECT_TRUE(view.ACOn);
    EXPECT_FALSE(view.DCOn);
    EXPECT_TRUE(displays.Display.Policies.empty()); // the driver is not asked
}

// Each show reads the list afresh: the same list is kept as it stands, with the
// active scheme selected again; any other list replaces it.
TEST_F(PlansSchemeList, VistaRefreshKeepsTheSameListAndReplacesAnother) {
    VistaFixtures();
    ActivePlanPresenter& p = Page(61);
    p.Refresh();
    main.Settle(p);
    // Set on the view directly, so the presenter is not told of a pick. The refresh must put the
    // selection back by itself, even though the list is unchanged and not filled again.
    view.Selected = 2; // picked, then not kept
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Clears, 1);
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(view.Items.size(), 3u);

    // The GUIDs, their order and the mark are the same as before; just the last name differs. That
    // is enough to count as another list, so the view is cleared a second time.
    runner.Outputs[List] =
        Output({L"", L"Existing Power Schemes (* Active)", L"---",
                SchemeLine(HighPerformance, L"High performance"),
                SchemeLine(Balanced, L"Balanced", true), SchemeLine(PowerSaver, L"Saver")});
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Clears, 2);
    EXPECT_EQ(view.Items, (std::vector<std::wstring>{L"High performance", L"Balanced", L"Saver"}));
    EXPECT_EQ(view.Selected, 1);
}

TEST_F(PlansSchemeList, VistaTakesTwentySchemesAtMost) {
    std::vector<std::wstring> lines{L"", L"Existing Power Schemes (* Active)", L"-----"};
    // Twenty-five schemes with the mark on number 22, beyond the last one taken, number 19. The
    // mark is lost together with its line.
    for (int n = 0; n < 25; ++n) {
        lines.push_back(SchemeLine(NumberedGuid(n), L"Plan " + std::to_wstring(n), n == 22));
    }
    runner.Outputs[List] = Output(lines);
    ActivePlanPresenter& p = Page(100);
    p.Refresh();
    main.Settle(p);
    ASSERT_EQ(view.Items.size(), 20u);
    EXPECT_EQ(view.Items.back(), L"Plan 19");
    EXPECT_EQ(p.Schemes()[19].Name, L"Plan 19");
    // The active scheme was left out: item 0 is selected and queried.
    EXPECT_EQ(view.Selected, 0);
    EXPECT_EQ(p.ActiveSchemeIndex(), 0);
    // Falling back to item 0 does not make that scheme the active one by name, so an index of 0
    // with an empty name means that no mark was found.
    EXPECT_EQ(p.ActiveSchemeName(), L"");
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(NumberedGuid(0))}));

    // Records beyond the count keep what the earlier refresh left there, and
    // are never read.
    runner.Outputs[List] = Output({SchemeLine(NumberedGuid(7), L"Only")});
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items, std::vector<std::wstring>{L"Only"});
    EXPECT_EQ(p.Schemes()[0].Name, L"Only");
    EXPECT_EQ(p.Schemes()[1].Name, L"Plan 1");
    runner.Commands.clear();
    // Record 1 still holds the GUID of "Plan 1", but the list now has one scheme. The pick is
    // checked against the count, not the records, so nothing is queried.
    view.Pick(p, 1);
    main.Settle(p);
    EXPECT_TRUE(runner.Commands.empty());
}

TEST_F(PlansSchemeList, VistaLastMarkedSchemeWinsAndUnmarkedListsSelectTheFirst) {
    // Two lines carry the mark here. A later mark overrides an earlier one, which gives index 2
    // and the name "Three".
    runner.Outputs[List] =
        Output({SchemeLine(NumberedGuid(1), L"One", true), SchemeLine(NumberedGuid(2), L"Two"),
                SchemeLine(NumberedGuid(3), L"Three", true)});
    ActivePlanPresenter& p = Page(62);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(p.ActiveSchemeIndex(), 2);
    EXPECT_EQ(p.ActiveSchemeName(), L"Three");
    EXPECT_EQ(view.Selected, 2);

    // The refresh before this one left index 2 and the name "Three". Both must be reset when no
    // line is marked, or the page would go on naming a scheme as active that the list no longer
    // marks.
    runner.Outputs[List] =
        Output({SchemeLine(NumberedGuid(1), L"One"), SchemeLine(NumberedGuid(2), L"Two")});
    runner.Commands.clear();
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(p.ActiveSchemeIndex(), 0);
    EXPECT_EQ(p.ActiveSchemeName(), L"");
    EXPECT_EQ(view.Selected, 0);
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(NumberedGuid(1))}));

    // A scheme named with a "*", listed after the active one, is not marked by it.
    runner.Outputs[List] =
        Output({SchemeLine(NumberedGuid(1), L"One"), SchemeLine(NumberedGuid(2), L"Two", true),
                SchemeLine(NumberedGuid(3), L"Saver*")});
    runner.Commands.clear();
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(p.ActiveSchemeIndex(), 1);
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(NumberedGuid(2))}));
}

TEST_F(PlansSchemeList, VistaEmptyOrSchemelessOutputClearsTheLabels) {
    for (const std::wstring& output :
         {std::wstring(), std::wstring(L"'powercfg' is not recognized.\r\n"),
          Output({L"", L"Existing Power Schemes (* Active)", L"-----"})}) {
        VistaFixtures();
        ActivePlanPresenter& p = Page(61);
        // Gives the page an active index of 1 and a name, so the checks further down show that a
        // list without schemes resets them rather than leaving them at their first values.
        p.Refresh(); // a list with an active scheme first
        main.Settle(p);
        runner.Commands.clear();
        // Old text in the rows makes sure that the blanks checked below are written by the
        // refresh.
        view.Values.fill(L"old");
        runner.Outputs[List] = output;
        p.Refresh();
        main.Settle(p);
        EXPECT_TRUE(view.Items.empty());
        EXPECT_EQ(view.Selected, -1);
        // The index is 0 even with no schemes, so it must not be used to look up a record without
        // checking the count first.
        EXPECT_EQ(p.ActiveSchemeIndex(), 0);
        EXPECT_EQ(p.ActiveSchemeName(), L"");
        EXPECT_EQ(view.Values, (std::array<std::wstring, 6>{}));
        EXPECT_EQ(Commands(), (std::vector<std::wstring>{List}));
        // A pick with no schemes clears too, and no scheme is made active.
        p.SchemePicked();
        main.Settle(p);
        p.ActivateChosenScheme();
        main.Settle(p);
        EXPECT_EQ(Commands(), (std::vector<std::wstring>{List}));
    }
}

TEST_F(PlansSchemeList, VistaLinesWithoutAWholeGuidAreNotSchemes) {
    // The first line has no whole GUID, so its text never reaches a command, and its mark goes
    // with it. The third has one space where two are needed. Balanced is left as the single
    // scheme, unmarked, and is selected as item 0.
    runner.Outputs[List] = Output({SchemeLine(L"x\" & calc.exe & \"", L"Evil", true),
                                   SchemeLine(Balanced, L"Balanced"),
                                   L"Power Scheme GUID: " + PowerSaver + L" (Power saver)"});
    ActivePlanPresenter& p = Page(61);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items, std::vector<std::wstring>{L"Balanced"});
    EXPECT_EQ(view.Selected, 0);
    // Nothing was picked, so no switch is run, and picking the scheme already shown just queries
    // it again. That makes one list and two queries.
    p.ActivateChosenScheme();
    main.Settle(p);
    view.Pick(p, 0);
    main.Settle(p);
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(Balanced), Query(Balanced)}));
}

TEST_F(PlansSchemeList, VistaRefreshReadsListsAndValuesInOtherLanguages) {
    // The suffix selects a list and a query output in another language. Names come out as printed
    // there, but the rows must equal those of the plain fixture, because lines are recognized by
    // GUIDs and layout and not by their labels.
    for (const plans_test::LanguageFixture& c : plans_test::OtherLanguages) {
        runner.Commands.clear();
        runner.Outputs[List] = Fixture(std::string("vista-list") + c.suffix + ".txt");
        runner.Outputs[Query(Balanced)] = Fixture(std::string("vista-query") + c.suffix + ".txt");
        ActivePlanPresenter& p = Page(61);
        p.Refresh();
        main.Settle(p);
        EXPECT_EQ(view.Items, c.names) << c.suffix;
        EXPECT_EQ(view.Selected, 1) << c.suffix;
        EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(Balanced)})) << c.suffix;
        EXPECT_EQ(view.Values,
                  (std::array<std::wstring, 6>{L"After 10 mins", L"After 20 mins", L"After 30 mins",
                                               L"Never", L"5% - 100%", L"100"}))
            << c.suffix;
    }
}

TEST_F(PlansSchemeList, VistaPickShowsThePickedSchemeWithoutActivatingIt) {
    VistaFixtures();
    // The indexes are hex seconds: 0x12c is 300, shown as 5 minutes for AC, and 0x3c is 60, shown
    // as 1 minute for DC. No other setting is printed, so the processor row is built from zeros
    // and reads "0% - 0%".
    runner.Outputs[Query(PowerSaver)] = Output({
        L"    Power Setting GUID: 3c0bc021-c8a8-4e07-a973-6b14cbcb2b7e  (Turn off display after)",
        L"    Current AC Power Setting Index: 0x0000012c",
        L"    Current DC Power Setting Index: 0x0000003c",
    });
    ActivePlanPresenter& p = Page(61);
    p.Refresh();
    main.Settle(p);
    p.ShowSource(PowerSource::Dc); // DC
    view.Pick(p, 2);
    main.Settle(p);
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, Query(Balanced), Query(PowerSaver)}));
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 1 min");
    EXPECT_EQ(view.Value(ValueRow::ProcessorThrottle), L"0% - 0%");
    EXPECT_EQ(p.ActiveSchemeIndex(), 1);
    // The AC text is checked without a Settle in between: one query brings the values of both
    // sources, and switching just shows the other half.
    p.ShowSource(PowerSource::Ac);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 5 mins");
}

TEST_F(PlansSchemeList, SetActiveRunsOnlyForAPickThatWasKept) {
    VistaFixtures();
    ActivePlanPresenter& p = Page(61);
    p.Refresh();
    main.Settle(p);
    const std::vector<std::wstring> shown{List, Query(Balanced)};

    p.ActivateChosenScheme(); // nothing picked
    main.Settle(p);
    EXPECT_EQ(Commands(), shown);

    // Two picks that end on the active scheme count as no change. They add two queries to the list
    // and first query, four commands in all, and the activation adds none.
    view.Pick(p, 0);
    main.Settle(p);
    view.Pick(p, 1); // undone
    main.Settle(p);
    p.ActivateChosenScheme();
    main.Settle(p);
    EXPECT_EQ(Commands().size(), 4u);
    EXPECT_EQ(Commands().back(), Query(Balanced));

    view.Pick(p, 2);
    main.Settle(p);
    p.ActivateChosenScheme();
    main.Settle(p);
    EXPECT_EQ(Commands().back(), L"powercfg.exe /SETACTIVE " + PowerSaver);
    const std::vector<std::wstring> commands = Commands();
    EXPECT_EQ(
        std::count(commands.begin(), commands.end(), L"powercfg.exe /SETACTIVE " + PowerSaver), 1);
    // The flag beside each argument tells whether it is put between quotes in the command text. A
    // GUID needs none, while an XP name, which may hold spaces, is passed with true.
    EXPECT_EQ(runner.Commands.back().Arguments,
              (std::vector<sys::CommandArgument>{{L"/SETACTIVE", false}, {PowerSaver, false}}));
}

// --- XP style ----------------------------------------------------------------

TEST_F(PlansSchemeList, XpRefreshListsFromTheFourthLineAndSelectsTheQueriedName) {
    XpFixtures();
    // With no brightness device the last row reads "None". The state is set before Page, which
    // opens the device.
    displays.State = sys::BrightnessDeviceState::NoDevice;
    ActivePlanPresenter& p = Page(51);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items, (std::vector<std::wstring>{L"Home/Office Desk", L"Portable/Laptop",
                                                     L"Presentation", L"Always On",
                                                     L"Minimal Power Management", L"Max Battery"}));
    // The XP list carries no mark. The name comes from the query that names no scheme, and its
    // place in the list gives the index, here 1.
    EXPECT_EQ(p.ActiveSchemeName(), L"Portable/Laptop");
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(p.ActiveSchemeIndex(), 1);
    EXPECT_EQ(Commands(), (std::vector<std::wstring>{List, QueryActive}));
    EXPECT_EQ(view.Values,
              (std::array<std::wstring, 6>{L"After 15 mins", L"After 30 mins", L"After 20 mins",
                                           L"After 3 hours", L"Adaptive", L"None"}));
}

TEST_F(PlansSchemeList, XpNameMustMatchExactly) {
    XpFixtures();
    std::wstring query = Fixture("xp-query.txt");
    // Both spellings of the name are 15 characters long, so the same count serves here and for the
    // second replacement below. The name must be present in the fixture, since replace throws when
    // find returns npos.
    query.replace(query.find(L"Portable/Laptop"), 15, L"portable/laptop");
    runner.Outputs[QueryActive] = query;
    ActivePlanPresenter& p = Page(52);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(p.ActiveSchemeName(), L"portable/laptop");
    // No item equals the queried name in lower case, so item 0 is selected. The active name and
    // the rows still come from the query, so they need not belong to the selected item.
    EXPECT_EQ(view.Selected, 0);
    EXPECT_EQ(p.ActiveSchemeIndex(), 0);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 15 mins"); // the active scheme's query

    // The third item, exactly: the third is selected.
    query.replace(query.find(L"portable/laptop"), 15, L"Presentation");
    runner.Outputs[QueryActive] = query;
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Selected, 2);
    EXPECT_EQ(p.ActiveSchemeIndex(), 2);
}

TEST_F(PlansSchemeList, XpListOfThreeLinesOrNothingClearsTheLabelsAndQueriesNothing) {
    for (const std::wstring& output :
         {Output({L"", L"Existing Power Schemes (* = active)", L"------"}), std::wstring()}) {
        runner.Commands.clear();
        runner.Outputs[List] = output;
        // Old text in the rows shows that they are cleared although no query runs. With no fourth
        // line there is no item, and the page stops after the list command.
        view.Values.fill(L"old");
        ActivePlanPresenter& p = Page(51);
        p.Refresh();
        main.Settle(p);
        EXPECT_TRUE(view.Items.empty());
        EXPECT_EQ(view.Values, (std::array<std::wstring, 6>{}));
        EXPECT_EQ(Commands(), (std::vector<std::wstring>{List}));
    }
}

TEST_F(PlansSchemeList, XpHasNoLimitAndListsAnErrorTextAsItems) {
    std::vector<std::wstring> lines{L"", L"heading", L"-----"};
    // Ten more than Vista style takes. XP items have no fixed number of records, and all thirty
    // are listed.
    for (int n = 0; n < 30; ++n) {
        lines.push_back(L"Scheme " + std::to_wstring(n));
    }
    runner.Outputs[List] = Output(lines);
    ActivePlanPresenter& p = Page(51);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items.size(), 30u);
    EXPECT_EQ(view.Selected, 0); // the query printed nothing: no name

    // The first three lines are skipped whatever they say, so the message itself is lost and the
    // two lines after it become items. Leading spaces are kept in the name.
    runner.Outputs[List] = Output({L"", L"Invalid Parameters", L"", L"Usage:", L"  POWERCFG /?"});
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(view.Items, (std::vector<std::wstring>{L"Usage:", L"  POWERCFG /?"}));
}

TEST_F(PlansSchemeList, XpPickAndSetActivePassTheNameBetweenQuotes) {
    XpFixtures();
    runner.Outputs[List] =
        Output({L"", L"Existing Power Schemes (* = active)", L"-----", L"Home/Office Desk",
                L"Portable/Laptop", L"My \"fast\" plan", L"Quiet (night)", L"Max Battery"});
    ActivePlanPresenter& p = Page(51);
    p.Refresh();
    main.Settle(p);
    EXPECT_EQ(p.ActiveSchemeIndex(), 1);

    view.Values.fill(L"old");
    view.Pick(p, 2); // a name holding a double quote is never passed
    main.Settle(p);
    // The rows are blanked rather than left showing another scheme. The count stays at 2, the list
    // and the first query, both after the pick and after the activation.
    EXPECT_EQ(view.Values, (std::array<std::wstring, 6>{}));
    EXPECT_EQ(Commands().size(), 2u);
    p.ActivateChosenScheme();
    main.Settle(p);
    EXPECT_EQ(Commands().size(), 2u);

    // Parentheses and spaces in a name are passed on as they are; in XP style the whole line is
    // the name.
    view.Pick(p, 3);
    main.Settle(p);
    EXPECT_EQ(Commands().back(), L"powercfg.exe /query \"Quiet (night)\"");
    view.Pick(p, 4);
    main.Settle(p);
    EXPECT_EQ(Commands().back(), L"powercfg.exe /query \"Max Battery\"");
    p.ActivateChosenScheme();
    main.Settle(p);
    EXPECT_EQ(Commands().back(), L"powercfg.exe -SETACTIVE \"Max Battery\"");
    EXPECT_EQ(runner.Commands.back().Arguments,
              (std::vector<sys::CommandArgument>{{L"-SETACTIVE", false}, {L"Max Battery", true}}));
    EXPECT_EQ(p.ActiveSchemeIndex(), 1); // nothing is refreshed
}

TEST_F(PlansSchemeList, XpPickShowsTheQueriedValues) {
    XpFixtures();
    // XP rows take the printed text as it stands, so no seconds are converted. There is no hard
    // disk line, which leaves that row empty, while the brightness row reads "None" without any
    // line for it.
    runner.Outputs[L"powercfg.exe /query \"Max Battery\""] =
        Output({L"", L"Field Description          Value", L"-----", L"Name    Max Battery",
                L"Numerical ID               5", L"Turn off monitor (AC)      After 15 mins",
                L"Turn off monitor (DC)      After 1 min"});
    ActivePlanPresenter& p = Page(51);
    p.Refresh();
    main.Settle(p);
    p.ShowSource(PowerSource::Dc);
    view.Pick(p, 5);
    main.Settle(p);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 1 min");
    EXPECT_EQ(view.Value(ValueRow::TurnOffHardDisk), L"");
    EXPECT_EQ(view.Value(ValueRow::DisplayBrightness), L"None");
}

// --- other versions ----------------------------------------------------------

TEST(PlansStyle, FollowsTheOsVersionCode) {
    struct Case {
        int code;
        PlanStyle style;
    };
    // XP style covers exactly 51 and 52 here, and Vista style starts at 60 and goes on through
    // 100. The codes on either side, 50, 53 and 59, check that the gap between the two styles
    // belongs to neither.
    const Case cases[] = {
        {51, PlanStyle::Xp},    {52, PlanStyle::Xp},     {60, PlanStyle::Vista},
        {61, PlanStyle::Vista}, {100, PlanStyle::Vista}, {0, PlanStyle::None},
        {50, PlanStyle::None},  {53, PlanStyle::None},   {59, PlanStyle::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanStyleFor(c.code), c.style) << c.code;
    }
}

TEST_F(PlansSchemeList, OtherVersionsLeaveTheListAndLabelsAsTheyWere) {
    for (int code : {50, 40, 53, 59}) {
        XpFixtures();
        ActivePlanPresenter& p = Page(code);
        // Comes before the rows are filled with "kept", because switching the source writes the
        // rows. DCOn is then turned off by hand, so that the refresh has to set it again.
        p.ShowSource(PowerSource::Dc);
        view.Items = {L"kept"};
        view.Selected = 0;
        view.Values.fill(L"kept");
        view.DCOn = false;
        p.Refresh();
        main.Settle(p);
        EXPECT_EQ(view.Items, std::vector<std::wstring>{L"kept"}) << code;
        EXPECT_EQ(view.Values[0], L"kept") << code;
        EXPECT_TRUE(runner.Commands.empty()) << code;
        EXPECT_TRUE(displays.Display.Policies.empty()) << code;
        EXPECT_TRUE(view.DCOn) << code; // the switch pictures are set all the same
        // Neither activating nor picking runs a command, although the XP outputs are there to be
        // read. The log is not cleared between passes, so a command run for one code would fail
        // the later ones too.
        p.ActivateChosenScheme();
        main.Settle(p);
        view.Pick(p, 0);
        main.Settle(p);
        EXPECT_TRUE(runner.Commands.empty()) << code;
        // The switch shows the XP rows, of nothing read but the refresh's "None".
        p.ShowSource(PowerSource::Ac);
        EXPECT_EQ(view.Values, (std::array<std::wstring, 6>{L"", L"", L"", L"", L"", L"None"}))
            << code;
    }
}

} // namespace
