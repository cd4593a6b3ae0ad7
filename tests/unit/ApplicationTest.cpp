#include <gtest/gtest.h>

#include <thread>

#include "base/Failure.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/headless/HeadlessPlatform.h"

namespace {

class ApplicationTest : public testing::Test {
protected:
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
};

// A form whose create handler fails half-way.
class FailingForm : public toolkit::Form {
public:
    explicit FailingForm(toolkit::Application& application) : Form(application) {
        OnCreate = [this](Component&) {
            SetLeft(10);
            throw Failure(L"it broke");
            SetLeft(20);
        };
    }
};

TEST_F(ApplicationTest, FailureInAHandlerIsShownCaptionedWithTheTitleAndTheHandlerEnds) {
    application.Title = L"Orvalis";
    auto& form = application.CreateForm<FailingForm>();
    EXPECT_EQ(form.Left(), 10);
    ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
    EXPECT_EQ(platform.ErrorBoxes()[0].Caption, L"Orvalis");
    EXPECT_EQ(platform.ErrorBoxes()[0].Text, L"it broke");
    EXPECT_EQ(application.MainForm(), &form); // the program runs on
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheLoopOtherFormsHide) {
    auto& main = application.CreateForm<toolkit::Form>();
    auto& other = application.CreateForm<toolkit::Form>();
    application.Run();
    other.Show();
    platform.RequestClose(other.Handle());
    EXPECT_FALSE(other.Visible());
    EXPECT_FALSE(application.Terminated());
    platform.RequestClose(main.Handle());
    EXPECT_TRUE(application.Terminated());
}

TEST_F(ApplicationTest, CloseActionNoneKeepsTheForm) {
    auto& main = application.CreateForm<toolkit::Form>();
    main.OnClose = [](toolkit::Component&, toolkit::CloseAction& action) {
        action = toolkit::CloseAction::None;
    };
    application.Run();
    platform.RequestClose(main.Handle());
    EXPECT_FALSE(application.Terminated());
    EXPECT_TRUE(main.Visible());
}

TEST_F(ApplicationTest, DestroyingAVisibleFormHidesItFirst) {
    application.CreateForm<toolkit::Form>();
    auto& other = application.CreateForm<toolkit::Form>();
    std::vector<std::string> events;
    other.OnHide = [&](toolkit::Component&) { events.push_back("hide"); };
    other.OnDestroy = [&](toolkit::Component&) { events.push_back("destroy"); };
    other.Show();
    application.DestroyForms();
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "destroy"}));
}

// Start-up's last steps are posted so that they run once the main form is seen;
// any other window shown paints after the work already waiting, so that what
// the work changes is in its first picture.
TEST_F(ApplicationTest, TheMainFormIsPaintedBeforeThePostedWorkOtherFormsAfterIt) {
    auto& main = application.CreateForm<toolkit::Form>();
    auto& other = application.CreateForm<toolkit::Form>();
    std::vector<int> paintsSeen;
    const auto paintsOf = [&](const toolkit::Form& form) {
        return platform.Window(form.Handle()).Paints;
    };
    application.Post([&] { paintsSeen.push_back(paintsOf(main)); }, {});
    application.Run();
    other.Show();
    application.Post([&] { paintsSeen.push_back(paintsOf(other)); }, {});
    application.ProcessMessages();
    EXPECT_EQ(paintsSeen, (std::vector<int>{1, 0}));
    EXPECT_EQ(paintsOf(other), 1);
}

TEST_F(ApplicationTest, WorkFromAnotherThreadRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        application.RunOnMainThread([&] { ranOn = std::this_thread::get_id(); }, {});
        returned = true;
    });
    while (!returned) {
        application.ProcessMessages();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(ApplicationTest, WorkFromAnotherThreadIsDroppedWhenStoppedBeforeItRan) {
    std::stop_source stop;
    std::atomic<bool> asking = false;
    bool ran = false;
    bool reported = true;
    std::thread worker([&] {
        asking = true;
        reported = application.RunOnMainThread([&] { ran = true; }, stop.get_token());
    });
    while (!asking) {
        std::this_thread::yield();
    }
    stop.request_stop();
    worker.join();
    application.ProcessMessages();
    EXPECT_FALSE(reported);
    EXPECT_FALSE(ran);
}

} // namespace
