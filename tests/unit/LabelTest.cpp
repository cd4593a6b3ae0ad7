#include <gtest/gtest.h>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/headless/HeadlessPlatform.h"

namespace {

using toolkit::HorizontalAlignment;

constexpr Color Background = Rgb(230, 230, 230);
constexpr Color LabelColor = Rgb(10, 200, 30);

class LabelTest : public testing::Test {
protected:
    LabelTest() {
        form.SetBounds({0, 0, 200, 100});
        form.SetColor(Background);
        label.SetParent(&form);
        label.SetBounds({20, 10, 65, 15});
        label.Font = {L"Tahoma", 12, Rgb(0, 51, 100)};
        label.SetCaption(L"Lock"); // 4 characters of 6 pixels: 24 wide
        application.Run();
        platform.ProcessPendingMessages();
    }

    const toolkit::HeadlessPlatform::WindowRecord& Window() {
        return platform.Window(form.Handle());
    }

    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    toolkit::Label label;
};

TEST_F(LabelTest, TextIsPlacedByAlignmentWithinTheBoundsInTheFont) {
    for (const auto& [alignment, x] : {std::pair{HorizontalAlignment::Left, 20},
                                       {HorizontalAlignment::Center, 20 + (65 - 24) / 2},
                                       {HorizontalAlignment::Right, 20 + 65 - 24}}) {
        label.SetAlignment(alignment);
        platform.ProcessPendingMessages();
        ASSERT_EQ(Window().Texts.size(), 1u);
        const toolkit::DrawnText& text = Window().Texts[0];
        EXPECT_EQ(text.At, (toolkit::Point{x, 10})) << int(alignment);
        EXPECT_EQ(text.Text, L"Lock");
        EXPECT_EQ(text.Font, label.Font);
        EXPECT_EQ(text.Clip, (toolkit::Rect{20, 10, 85, 25}));
    }
}

TEST_F(LabelTest, OpaqueFillsWithItsColourTransparentShowsTheParent) {
    label.SetColor(LabelColor);
    platform.ProcessPendingMessages();
    EXPECT_EQ(platform.Pixel(form.Handle(), 21, 11), LabelColor);
    EXPECT_EQ(platform.Pixel(form.Handle(), 84, 24), LabelColor);
    EXPECT_EQ(platform.Pixel(form.Handle(), 85, 24), Background);

    label.SetTransparent(true);
    platform.ProcessPendingMessages();
    EXPECT_EQ(platform.Pixel(form.Handle(), 21, 11), Background);
    EXPECT_EQ(platform.Texts(form.Handle()), std::vector<std::wstring>{L"Lock"});
}

TEST_F(LabelTest, HiddenOrChangedCaptionLeavesNoOldText) {
    label.SetCaption(L"Unmute");
    platform.ProcessPendingMessages();
    EXPECT_EQ(platform.Texts(form.Handle()), std::vector<std::wstring>{L"Unmute"});

    label.SetVisible(false);
    platform.ProcessPendingMessages();
    EXPECT_TRUE(platform.Texts(form.Handle()).empty());
}

TEST_F(LabelTest, ReportsThePointerAndClicks) {
    std::vector<std::string> events;
    label.OnMouseEnter = [&](toolkit::Component&) { events.push_back("enter"); };
    label.OnMouseLeave = [&](toolkit::Component&) { events.push_back("leave"); };
    label.OnMouseDown = [&](toolkit::Component&, toolkit::MouseButton, toolkit::ShiftState, int x,
                            int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    label.OnClick = [&](toolkit::Component&) { events.push_back("click"); };

    platform.PointerMove(form.Handle(), 5, 5);
    platform.PointerMove(form.Handle(), 30, 12);
    platform.ButtonDown(form.Handle(), toolkit::MouseButton::Left, 30, 12);
    platform.ButtonUp(form.Handle(), toolkit::MouseButton::Left, 30, 12);
    platform.PointerMove(form.Handle(), 100, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down 10,2", "click", "leave"}));
}

} // namespace
