#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "PlansTestSupport.h"
#include "system/CommandLineQuoting.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakePowerSchemes.h"

using namespace settingswindow;
using namespace power;
using namespace plans;

namespace {

using namespace std::chrono_literals;
using plans_test::Fixture;

const std::wstring Balanced = L"381b4222-f694-41f0-9685-ff5bb260df2e";
const std::wstring PowerSaver = L"a1841308-3541-4fab-bc81-f71556f20b4a";
const std::wstring List = L"powercfg.exe -list";
const std::wstring QueryBalanced = L"powercfg.exe /query " + Balanced;
const std::wstring HighPerformance = L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c";
const std::wstring QuerySaver = L"powercfg.exe /query " + PowerSaver;
const std::wstring QueryHigh = L"powercfg.exe /query " + HighPerformance;
const std::wstring SetSaver = L"powercfg.exe /SETACTIVE " + PowerSaver;
const std::wstring SetHigh = L"powercfg.exe /SETACTIVE " + HighPerformance;

// The fixture's list with another scheme active, or without Power saver.
std::wstring ListWith(const std::wstring& active, bool withSaver = true) {
    const auto line = [&](const std::wstring& guid, const std::wstring& name) {
        return L"Power Scheme GUID: " + guid + L"  (" + name + L")" +
               (guid == active ? L" *" : L"");
    };
    std::vector<std::wstring> lines{L"", L"Existing Power Schemes (* Active)", L"-----",
                                    line(HighPerformance, L"High performance"),
                                    line(Balanced, L"Balanced")};
    if (withSaver) {
        lines.push_back(line(PowerSaver, L"Power saver"));
    }
    return plans_test::Output(lines);
}

// Answers like the fake runner, but each run ends only when the test lets it
// or its stop is requested (cut short, it prints nothing), and never on the
// main thread; counts the runs that overlapped.
class GatedRunner : public sys::ConsoleRunner {
public:
    explicit GatedRunner(std::thread::id mainThread) : mainThread_(mainThread) {}

    std::wstring RunCommandCapture(const sys::ConsoleCommand& command,
                                   std::stop_token stop) override {
        std::unique_lock lock(mutex_);
        EXPECT_NE(std::this_thread::get_id(), mainThread_);
        started_.push_back(sys::CommandText(command));
        mostAtOnce_ = std::max(mostAtOnce_, ++running_);
        changed_.notify_all();
        const bool let = changed_.wait(lock, stop, [this] { return allowed_ > 0; });
        --running_;
        ++ended_;
        changed_.notify_all();
        if (!let) {
            cut_.push_back(sys::CommandText(command));
            return {};
        }
        --allowed_;
        completed_.push_back(sys::CommandText(command));
        const auto found = Outputs.find(sys::CommandText(command));
        return found == Outputs.end() ? std::wstring() : found->second;
    }

    // Lets `runs` more runs end.
    void Let(int runs) {
        std::lock_guard lock(mutex_);
        allowed_ += runs;
        changed_.notify_all();
    }
    void WaitUntilEnded(int runs) {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, 20s, [&] { return ended_ >= runs; }));
    }
    // Waits until `command` is waiting to be let through, then lets it.
    void LetWhenStarted(const std::wstring& command) {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, 20s, [&] {
            return running_ > 0 && !started_.empty() && started_.back() == command;
        }));
        ++allowed_;
        changed_.notify_all();
    }
    std::vector<std::wstring> Started() {
        std::lock_guard lock(mutex_);
        return started_;
    }
    // The runs let through to their end, and those cut short by their stop.
    std::vector<std::wstring> Completed() {
        std::lock_guard lock(mutex_);
        return completed_;
    }
    std::vector<std::wstring> Cut() {
        std::lock_guard lock(mutex_);
        return cut_;
    }
    int MostAtOnce() {
        std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }

    std::map<std::wstring, std::wstring> Outputs; // set before the runs

private:
    std::thread::id mainThread_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<std::wstring> started_;
    std::vector<std::wstring> completed_;
    std::vector<std::wstring> cut_;
    int running_ = 0;
    int mostAtOnce_ = 0;
    int allowed_ = 0;
    int ended_ = 0;
};

class PlansWorker : public testing::Test {
protected:
    PlansWorker() {
        runner.Outputs[List] = Fixture("vista-list.txt");
        runner.Outputs[QueryBalanced] = Fixture("vista-query.txt");
        runner.Outputs[QuerySaver] = plans_test::Output(
            {L"  Power Setting GUID: 3c0bc021-c8a8-4e07-a973-6b14cbcb2b7e  (Turn off display)",
             L"    Current AC Power Setting Index: 0x00000078",
             L"    Current DC Power Setting Index: 0x0000003c"});
        page =
            std::make_unique<ActivePlanPresenter>(view, runner, api, displays, 61, main.Runner());
    }
    // A refresh whose two runs are let through at once.
    void ShownOnce() {
        runner.Let(2);
        page->Refresh();
        main.Settle(*page);
    }
    // Hands results back until `runs` runs have started: a job's result is
    // handed back before the next job begins.
    void SettleUntilStarted(std::size_t runs) {
        const auto limit = std::chrono::steady_clock::now() + 20s;
        while (runner.Started().size() < runs) {
            main.platform.ProcessPendingMessages();
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::yield();
        }
    }
    int Runs(const std::wstring& command) {
        const std::vector<std::wstring> started = runner.Started();
        return int(std::count(started.begin(), started.end(), command));
    }

    plans_test::MainThread main;
    plans_test::MemoryActivePlanView view;
    GatedRunner runner{std::this_thread::get_id()};
    sys::FakeBrightnessDevices displays;
    sys::FakePowerSchemes api;
    std::unique_ptr<ActivePlanPresenter> page;
};

TEST_F(PlansWorker, ResultsComeBackThroughTheMessageLoopAndTheOldValuesStayUntilThen) {
    ShownOnce();
    const auto shown = view.Values;
    ASSERT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 10 mins");

    runner.Outputs[QueryBalanced] = runner.Outputs[QuerySaver]; // the scheme changed meanwhile
    page->Refresh();                                            // returns while the runs wait
    EXPECT_TRUE(page->Busy());
    runner.Let(2);
    runner.WaitUntilEnded(4);
    EXPECT_EQ(view.Values, shown); // nothing shown before the main thread takes it
    EXPECT_EQ(view.Items.size(), 3u);
    main.Settle(*page);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 2 mins");
    EXPECT_FALSE(page->Busy());
}

// Shown again; before the list comes, the user picks from the list on view.
// The list's coming does not undo the pick: its selection and values stay, and
// the hide switches to it.
TEST_F(PlansWorker, APickMadeBeforeTheShowsListComesStaysAndIsSwitchedTo) {
    ShownOnce();
    page->Refresh();
    view.Pick(*page, 2);
    const int writes = view.ValueWrites;
    runner.Let(2);
    SettleUntilStarted(5); // the list is shown, the pick's query under way
    EXPECT_EQ(view.Selected, 2);
    EXPECT_EQ(view.ValueWrites, writes); // the active scheme's values are not shown

    page->ActivateChosenScheme();
    runner.Let(2);
    main.Settle(*page);
    EXPECT_EQ(runner.Started(), (std::vector<std::wstring>{List, QueryBalanced, List, QueryBalanced,
                                                           QuerySaver, SetSaver}));
    EXPECT_EQ(runner.MostAtOnce(), 1);
    EXPECT_EQ(view.Selected, 2);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 2 mins");

    // The same with a list that changed meanwhile: the pick is found by its GUID.
    runner.Outputs[List] = ListWith(Balanced, true);
    runner.Outputs[List].insert(
        0, L"Power Scheme GUID: 00000000-0000-0000-0000-000000000001  (New)\r\n");
    page->Refresh();
    view.Pick(*page, 0); // High performance, at 1 in the new list
    page->ActivateChosenScheme();
    runner.Let(4);
    main.Settle(*page);
    EXPECT_EQ(view.Items.size(), 4u);
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(Runs(SetHigh), 1);
}

// Each hide is judged against the active scheme as its own show finds it, also
// when it comes before that show's list: a switch made elsewhere is not undone
// by the last show's pick, and the scheme the last show found active is
// switched back to when the user picks it.
TEST_F(PlansWorker, AHideBeforeTheListComesSwitchesOnlyToAPickOfThisShow) {
    ShownOnce();
    runner.Let(1);
    view.Pick(*page, 2);
    page->ActivateChosenScheme();
    runner.Let(1);
    main.Settle(*page);
    ASSERT_EQ(Runs(SetSaver), 1);

    runner.Outputs[List] = ListWith(HighPerformance); // switched elsewhere
    page->Refresh();
    page->ActivateChosenScheme(); // a quick show and hide: nothing picked
    runner.Let(2);
    main.Settle(*page);
    EXPECT_EQ(Runs(SetSaver), 1);
    EXPECT_EQ(view.Selected, 0);

    runner.Outputs[List] = ListWith(PowerSaver); // and again
    page->Refresh();
    view.Pick(*page, 0); // High performance, which the last show found active
    page->ActivateChosenScheme();
    runner.Let(4);
    main.Settle(*page);
    EXPECT_EQ(runner.Started().back(), SetHigh);
    EXPECT_EQ(Runs(SetHigh), 1);
    EXPECT_EQ(view.Selected, 0);
}

// What already held: a pick undone before the hide switches nothing, nor does
// a pick whose scheme the show's list no longer holds.
TEST_F(PlansWorker, APickUndoneOrGoneFromTheListIsNotSwitchedTo) {
    ShownOnce();
    page->Refresh();
    view.Pick(*page, 2);
    view.Pick(*page, 1); // back to the active one, before the list came
    page->ActivateChosenScheme();
    runner.Let(4);
    main.Settle(*page);
    EXPECT_EQ(runner.Started(), (std::vector<std::wstring>{List, QueryBalanced, List, QueryBalanced,
                                                           QuerySaver, QueryBalanced}));

    runner.Outputs[List] = ListWith(Balanced, false);
    page->Refresh();
    view.Pick(*page, 2); // Power saver, gone from the list that comes
    runner.Let(3);
    main.Settle(*page);
    page->ActivateChosenScheme();
    main.Settle(*page);
    EXPECT_EQ(view.Items.size(), 2u);
    EXPECT_EQ(view.Selected, 1);
    EXPECT_EQ(view.Value(ValueRow::TurnOffDisplay), L"After 10 mins");
    EXPECT_EQ(Runs(SetSaver), 0);
}

// At the program's end a refresh and a pick still queued are of no use: they
// are dropped (or cut short, if one has begun), and of two switches only the
// last runs. The refresh's first run holds the worker until the end comes.
TEST_F(PlansWorker, WhenThePageGoesOnlyTheLastQueuedSwitchStillRuns) {
    ShownOnce();
    page->Refresh();
    view.Pick(*page, 0); // High performance, then Power saver
    page->ActivateChosenScheme();
    view.Pick(*page, 2);
    page->ActivateChosenScheme();
    std::jthread letter([this] { runner.LetWhenStarted(SetSaver); });
    page.reset(); // hands nothing back
    EXPECT_EQ(runner.Completed(), (std::vector<std::wstring>{List, QueryBalanced, SetSaver}));
    for (const std::wstring& cut : runner.Cut()) {
        EXPECT_NE(cut, SetSaver);
    }
}

// The session ends: the main thread waits for the switch, within its limit,
// and no read comes back to a page that is going away.
TEST_F(PlansWorker, AtTheSessionsEndTheQueuedSwitchRunsBeforeTheWaitEnds) {
    ShownOnce();
    page->Refresh();
    view.Pick(*page, 2);
    page->ActivateChosenScheme();
    std::jthread letter([this] { runner.LetWhenStarted(SetSaver); });
    const std::vector<std::wstring> shown = view.Items;
    page->FinishWithin(20s);
    EXPECT_EQ(runner.Completed(), (std::vector<std::wstring>{List, QueryBalanced, SetSaver}));
    EXPECT_FALSE(page->Busy());
    main.Settle(*page);
    EXPECT_EQ(view.Items, shown);
}

// A switch that hangs is cut short once the wait for it is given up, so the
// page can go without it ever ending on its own.
TEST_F(PlansWorker, AtTheSessionsEndASwitchThatHangsIsCutShortAtTheLimit) {
    ShownOnce();
    runner.Let(1);
    view.Pick(*page, 2);
    main.Settle(*page);
    page->ActivateChosenScheme();
    page->FinishWithin(10ms);
    page.reset();
    EXPECT_EQ(runner.Cut(), std::vector<std::wstring>{SetSaver});
}

} // namespace
