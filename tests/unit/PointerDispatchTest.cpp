#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/headless/HeadlessPlatform.h"

namespace {

using toolkit::MouseButton;
using toolkit::ShiftState;

// A control that writes down every notification it gets.
class Recorder : public toolkit::GraphicControl {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

protected:
    void MouseDown(MouseButton button, ShiftState, int x, int y) override {
        Write(std::string(button == MouseButton::Left ? "down " : "rdown ") + At(x, y));
    }
    void MouseMove(ShiftState, int x, int y) override { Write("move " + At(x, y)); }
    void MouseUp(MouseButton button, ShiftState, int x, int y) override {
        Write(std::string(button == MouseButton::Left ? "up " : "rup ") + At(x, y));
    }
    void Click() override {
        Write("click");
        GraphicControl::Click();
    }
    void MouseEnter() override { Write("enter"); }
    void MouseLeave() override { Write("leave"); }

private:
    static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void Write(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& log_;
};

class PointerDispatchTest : public testing::Test {
protected:
    PointerDispatchTest() {
        form.SetBounds({100, 100, 200, 100});
        form.OnMouseEnter = [this](toolkit::Component&) { log.push_back("form enter"); };
        form.OnMouseLeave = [this](toolkit::Component&) { log.push_back("form leave"); };
        form.OnMouseMove = [this](toolkit::Component&, ShiftState, int x, int y) {
            log.push_back("form move " + std::to_string(x) + "," + std::to_string(y));
        };
        a.SetBounds({10, 10, 50, 50});
        a.SetParent(&form);
        b.SetBounds({100, 10, 50, 50});
        b.SetParent(&form);
        application.Run();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    void Move(int x, int y) { platform.PointerMove(form.Handle(), x, y); }
    void Down(int x, int y, MouseButton button = MouseButton::Left) {
        platform.ButtonDown(form.Handle(), button, x, y);
    }
    void Up(int x, int y, MouseButton button = MouseButton::Left) {
        platform.ButtonUp(form.Handle(), button, x, y);
    }

    // Before the application: its end hides the form, whose handlers still write here.
    std::vector<std::string> log;
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    Recorder a{"a", log};
    Recorder b{"b", log};
};

using Log = std::vector<std::string>;

TEST_F(PointerDispatchTest, EnterAndLeaveFollowThePointerAcrossTheFormAndItsControls) {
    Move(1, 1);
    EXPECT_EQ(Take(), (Log{"form enter", "form move 1,1"}));
    Move(20, 30);
    EXPECT_EQ(Take(), (Log{"form leave", "a enter", "a move 10,20"}));
    Move(110, 30); // straight from one control to the next
    EXPECT_EQ(Take(), (Log{"a leave", "b enter", "b move 10,20"}));
    Move(80, 30);
    EXPECT_EQ(Take(), (Log{"b leave", "form enter", "form move 80,30"}));
    platform.PointerLeave(form.Handle());
    EXPECT_EQ(Take(), (Log{"form leave"}));
}

TEST_F(PointerDispatchTest, APressCapturesAndAReleaseInsideClicksBeforeTheReleaseArrives) {
    Move(20, 20);
    Down(20, 20);
    EXPECT_EQ(platform.CaptureWindow(), form.Handle());
    Take();
    Move(-10, 150); // outside the window: the captured control still hears of it
    Move(30, 30);
    Up(30, 30);
    EXPECT_EQ(Take(), (Log{"a leave", "a move -20,140", "a enter", "a move 20,20", "a click",
                           "a up 20,20"}));
    EXPECT_EQ(platform.CaptureWindow(), 0u);
}

TEST_F(PointerDispatchTest, AReleaseElsewhereDoesNotClickAndThePointerMovesOnAfterwards) {
    Down(20, 20);
    Move(110, 20); // over b, but a holds the pointer
    Up(110, 20);
    EXPECT_EQ(Take(), (Log{"a enter", "a down 10,10", "a leave", "a move 100,10", "a up 100,10",
                           "b enter"}));
}

TEST_F(PointerDispatchTest, OnlyTheLeftButtonClicksAndCaptureLastsUntilTheLastButtonIsUp) {
    Down(20, 20, MouseButton::Right);
    Down(20, 20);
    Up(20, 20, MouseButton::Right);
    EXPECT_EQ(platform.CaptureWindow(), form.Handle());
    Up(20, 20);
    EXPECT_EQ(platform.CaptureWindow(), 0u);
    EXPECT_EQ(Take(), (Log{"a enter", "a rdown 10,10", "a down 10,10", "a rup 10,10", "a click",
                           "a up 10,10"}));
    Down(20, 20, MouseButton::Right);
    Up(20, 20, MouseButton::Right);
    EXPECT_EQ(Take(), (Log{"a rdown 10,10", "a rup 10,10"}));
}

TEST_F(PointerDispatchTest, ADisabledControlIsEnteredAndLeftButGetsNoMovesPressesOrClicks) {
    a.SetEnabled(false);
    Move(20, 20);
    Down(20, 20);
    Up(20, 20);
    Move(80, 20);
    EXPECT_EQ(Take(),
              (Log{"a enter", "form move 20,20", "a leave", "form enter", "form move 80,20"}));
    EXPECT_EQ(platform.CaptureWindow(), 0u);
}

TEST_F(PointerDispatchTest, LosingThePointerReleasesTheControlWithoutAClick) {
    Move(20, 20);
    Down(20, 20);
    Take();
    platform.TakeCapture(); // say a menu opened, with the pointer now elsewhere
    EXPECT_EQ(Take(), (Log{"a up -1,-1", "a leave"}));
    Up(20, 20);
    EXPECT_EQ(Take(), (Log{"a enter", "a up 10,10"}));
}

TEST_F(PointerDispatchTest, TheTopmostVisibleControlGetsThePointer) {
    Recorder top("top", log);
    top.SetBounds({40, 10, 80, 50}); // over the right part of a and the left of b
    top.SetParent(&form);
    Move(50, 20);
    EXPECT_EQ(Take(), (Log{"top enter", "top move 10,10"}));
    top.SetVisible(false);
    Move(51, 20);
    EXPECT_EQ(Take(), (Log{"top leave", "a enter", "a move 41,10"}));
}

TEST_F(PointerDispatchTest, AControlRemovedByItsOwnClickHandlerIsForgotten) {
    auto doomed = std::make_unique<Recorder>("doomed", log);
    doomed->SetBounds({10, 70, 20, 20});
    doomed->SetParent(&form);
    doomed->OnClick = [&](toolkit::Component&) { doomed.reset(); };
    Move(15, 75);
    Down(15, 75);
    Up(15, 75);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(platform.CaptureWindow(), 0u);
    // No release reaches it, and the pointer is over the form's surface again.
    EXPECT_EQ(Take(), (Log{"doomed enter", "doomed move 5,5", "doomed down 5,5", "doomed click",
                           "form enter"}));
}

// A control that draws a frame and a line well past its own edges.
class Scribbler : public toolkit::GraphicControl {
protected:
    void Paint() override {
        GetCanvas().Brush.Color = Rgb(200, 0, 0);
        GetCanvas().Pen.Color = Rgb(0, 0, 200);
        GetCanvas().Rectangle(0, 0, 4, 3);
        GetCanvas().MoveTo(-5, 5);
        GetCanvas().LineTo(50, 5);
    }
};

TEST(FormPainting, TheFormPaintsItsColourThenEachControlClippedToItsRectangle) {
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    auto& form = application.CreateForm<toolkit::Form>();
    form.SetBounds({0, 0, 40, 20});
    form.SetColor(Rgb(1, 2, 3));
    Scribbler control;
    control.SetBounds({10, 2, 10, 8});
    control.SetParent(&form);
    application.Run();
    const auto at = [&](int x, int y) { return platform.Pixel(form.Handle(), x, y); };
    EXPECT_EQ(at(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(at(9, 7), Rgb(1, 2, 3));    // the line stops at the control's left edge
    EXPECT_EQ(at(10, 7), Rgb(0, 0, 200)); // and runs through it
    EXPECT_EQ(at(19, 7), Rgb(0, 0, 200));
    EXPECT_EQ(at(20, 7), Rgb(1, 2, 3));   // ... up to its right edge
    EXPECT_EQ(at(10, 2), Rgb(0, 0, 200)); // the frame's outline, (0, 0) to (3, 2)
    EXPECT_EQ(at(13, 4), Rgb(0, 0, 200));
    EXPECT_EQ(at(11, 3), Rgb(200, 0, 0)); // and its filling
    EXPECT_EQ(at(14, 3), Rgb(1, 2, 3));   // nothing past (4, 3)
    EXPECT_EQ(at(11, 5), Rgb(1, 2, 3));
}

} // namespace
