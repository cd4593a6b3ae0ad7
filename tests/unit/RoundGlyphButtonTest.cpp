#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/Glyphs.h"
#include "art/ToBitmap.h"
#include "controls/RoundGlyphButton.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace controls;

namespace {

using toolkit::HorizontalAlignment;
using toolkit::MouseButton;

// Red 230 lies above the 170 that Decode accepts, so bare form surface never passes for a glyph
// pixel.
constexpr Color Background = Rgb(230, 230, 230);

// Cells whose every pixel says where it came from: red tells the cell, green
// and blue the column and row inside it. Each cell drawn is logged.
GlyphCells MarkedCells(int count, int side = 55, std::vector<int>* drawn = nullptr) {
    return GlyphCells(count, side, [side, drawn](int cell) {
        if (drawn) {
            drawn->push_back(cell);
        }
        toolkit::Bitmap picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                picture.SetPixel(x, y, Rgb(std::uint8_t(20 + 50 * cell), x, y));
            }
        }
        return picture;
    });
}

struct GlyphPixel {
    int Cell;
    int X; // where in the cell the pixel comes from
    int Y;
};

// The inverse of MarkedStrip for cells 0 to 3 of at most 55 pixels: red 120 gives cell 2. The gaps
// of 50 between valid reds reject other colours, such as the form's grey or the red and blue used
// for bevels, with an empty result.
std::optional<GlyphPixel> Decode(Color c) {
    const int r = RedOf(c);
    if (r < 20 || r > 170 || (r - 20) % 50 != 0 || GreenOf(c) >= 55 || BlueOf(c) >= 55) {
        return std::nullopt;
    }
    return GlyphPixel{(r - 20) / 50, GreenOf(c), BlueOf(c)};
}

class RoundGlyphButtonTest : public testing::Test {
protected:
    // Run returns under the headless platform, so the fixture can go on. The messages still
    // waiting are then processed, which leaves the form painted before the first button is added.
    RoundGlyphButtonTest() {
        form.SetBounds({0, 0, 300, 200});
        form.SetColor(Background);
        application.Run();
        platform.ProcessPendingMessages();
    }

    // A button like the toolbar's: flat, glyph centred, four cells.
    RoundGlyphButton& Add(toolkit::Bounds bounds, toolkit::Form* parent = nullptr) {
        buttons.push_back(std::make_unique<RoundGlyphButton>());
        RoundGlyphButton& button = *buttons.back();
        button.SetBounds(bounds);
        button.SetParent(parent ? parent : &form);
        button.SetFlat(true);
        button.SetAlignment(HorizontalAlignment::Center);
        button.SetLayout(GlyphPlacement::Center);
        button.SetGlyph(MarkedCells(4));
        platform.ProcessPendingMessages();
        return button;
    }

    Color At(int x, int y) const { return platform.Pixel(form.Handle(), x, y); }
    // The cell the button shows in its middle, or -1 for none.
    int CellOf(const RoundGlyphButton& button) const {
        // Button positions are relative to the form, as are the pixels read. For a 55 pixel button
        // at 10 the sample is at 10 + 27 = 37, well inside the glyph.
        const auto seen =
            Decode(At(button.Left() + button.Width() / 2, button.Top() + button.Height() / 2));
        return seen ? seen->Cell : -1;
    }
    void Move(int x, int y) { platform.PointerMove(form.Handle(), x, y); }
    void Down(int x, int y) { platform.ButtonDown(form.Handle(), MouseButton::Left, x, y); }
    void Up(int x, int y) { platform.ButtonUp(form.Handle(), MouseButton::Left, x, y); }

    // The order matters: application is built on platform, and form comes from application.
    // Declared last, buttons is destroyed first, while the form and the platform still exist.
    toolkit::HeadlessPlatform platform;
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    std::vector<std::unique_ptr<RoundGlyphButton>> buttons;
};

struct HitCase {
    int Width;
    int X;
    int Y;
    bool OnButton;
};

TEST_F(RoundGlyphButtonTest,
       APressRaisesOnMouseDownOnlyInsideTheRoundAreaButAlwaysPressesTheButton) {
    // For width 60, measured from (30, 30), 25 pixels straight out hits and 26 misses; diagonally
    // (48, 48) has squared distance 648 and hits, (49, 48) has 685 and misses. For width 50,
    // measured from (26, 25), 21 pixels to the right or up hits and 22 misses. At width 55 even
    // the corners count, so the round test does not apply there.
    const HitCase cases[] = {
        {60, 30, 30, true}, {60, 55, 30, true}, {60, 56, 30, false}, {60, 0, 0, false},
        {60, 30, 5, true},  {60, 30, 4, false}, {60, 48, 48, true},  {60, 49, 48, false},
        {50, 26, 25, true}, {50, 47, 25, true}, {50, 48, 25, false}, {50, 26, 4, true},
        {50, 26, 3, false}, {50, 0, 0, false},  {55, 0, 0, true},    {55, 54, 54, true},
        {55, 54, 0, true},  {55, 27, 27, true}, {100, 0, 23, true},
    };
    for (const HitCase& c : cases) {
        RoundGlyphButton& button = Add({10, 10, c.Width, c.Width});
        bool raised = false;
        button.OnMouseDown = [&](toolkit::Component&, MouseButton, toolkit::ShiftState, int, int) {
            raised = true;
        };
        Down(10 + c.X, 10 + c.Y);
        EXPECT_EQ(raised, c.OnButton) << c.Width << ": " << c.X << "," << c.Y;
        // The press itself ignores the round area: a corner hit at width 60 raises no event and
        // still leaves the button down until the release.
        EXPECT_TRUE(button.Down()) << c.Width << ": " << c.X << "," << c.Y;
        Up(10 + c.X, 10 + c.Y);
        // The next case puts its button at the same place, so this one must leave the form or two
        // would overlap.
        button.SetParent(nullptr);
    }
}

TEST_F(RoundGlyphButtonTest, AClickRunsInOrderAndOnClickComesWhileThePressedCellShows) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    std::vector<std::string> events;
    button.OnMouseEnter = [&](toolkit::Component&) { events.push_back("enter"); };
    button.OnMouseLeave = [&](toolkit::Component&) { events.push_back("exit"); };
    button.OnMouseMove = [&](toolkit::Component&, toolkit::ShiftState, int, int) {
        events.push_back("move");
    };
    button.OnMouseDown = [&](toolkit::Component&, MouseButton, toolkit::ShiftState, int, int) {
        events.push_back("down");
    };
    button.OnMouseUp = [&](toolkit::Component&, MouseButton, toolkit::ShiftState, int, int) {
        events.push_back("up");
    };
    button.OnClick = [&](toolkit::Component&) {
        events.push_back("click");
        EXPECT_TRUE(button.Down());
        EXPECT_EQ(CellOf(button), 2);
    };

    EXPECT_EQ(CellOf(button), 0);
    // Still left of the button, which starts at x = 10, so this move adds nothing to the events.
    // The next one brings both "enter" and "move".
    Move(5, 30);
    Move(30, 30);
    EXPECT_EQ(CellOf(button), 1);
    Down(30, 30);
    // Cells 0, 1 and 2 are the normal, hovered and pressed looks. No messages are processed in
    // between, so each change must have been painted on the spot.
    EXPECT_EQ(CellOf(button), 2);
    Up(30, 30);
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(CellOf(button), 1);
    Move(100, 30);
    EXPECT_EQ(CellOf(button), 0);
    // "click" comes before "up", so a click handler still finds the button down. The outer
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "move", "down", "click", "up", "exit"}));
}

// On a 55 pixel button the pointer may leave while held without popping it up. The click is
// decided at the release: at (200, 150) it is off the button, so the count stays 0 although the
// button was down until then.
TEST_F(RoundGlyphButtonTest,
       WhileHeldTheWholePlaneCountsAsOnA55PixelButtonButOnlyAReleaseOnItClicks) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    int clicks = 0;
    button.OnClick = [&](toolkit::Component&) { ++clicks; };
    Down(30, 30);
    Move(200, 150);
    EXPECT_TRUE(button.Down());
    Up(200, 150);
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(clicks, 0);
}

// Being down is not enough for cell 2; the pointer must be over the button as well. Here it never
// was, so cell 0 is shown.
TEST_F(RoundGlyphButtonTest, APressedButtonWithoutThePointerShowsTheNormalCell) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    button.SetGroupIndex(1);
    button.SetDown(true);
    EXPECT_EQ(CellOf(button), 0);
}

TEST_F(RoundGlyphButtonTest, ADisabledButtonShowsCellThreeWithoutBevelEvenUnderThePointer) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    button.SetFlat(false);
    // A bevel colour that Decode rejects and that differs from the form's grey. The centred glyph
    // starts one pixel in, which leaves column 10 free to show it.
    button.SetLightColor(Rgb(255, 0, 0));
    Move(30, 30);
    ASSERT_EQ(CellOf(button), 1);
    ASSERT_EQ(At(10, 30), Rgb(255, 0, 0)); // the lit left edge, beside the glyph
    button.SetEnabled(false);
    platform.ProcessPendingMessages();
    EXPECT_EQ(CellOf(button), 3);
    EXPECT_EQ(At(10, 30), Background);
    Move(31, 30); // it hears no moves, and forgot the pointer when painted
    button.SetEnabled(true);
    platform.ProcessPendingMessages();
    EXPECT_EQ(CellOf(button), 0);
}

struct BevelCase {
    bool Flat;
    bool Down;
    Color LeftAndTop; // at the left edge and the top edge
    Color RightAndBottom;
};

TEST_F(RoundGlyphButtonTest, TheBevelIsLitTopLeftWhenUpShadedTopLeftWhenDownAndAbsentWhenFlat) {
    constexpr Color Light = Rgb(255, 0, 0);
    constexpr Color Shadow = Rgb(0, 0, 255);
    const BevelCase cases[] = {
        {false, false, Light, Shadow},
        {false, true, Shadow, Light},
        {true, false, Background, Background},
        {true, true, Background, Background},
    };
    for (const BevelCase& c : cases) {
        RoundGlyphButton& button = Add({10, 10, 100, 24});
        button.SetGlyph(MarkedCells(4, 16));
        button.SetGroupIndex(1);
        button.SetLightColor(Light);
        button.SetShadowColor(Shadow);
        button.SetFlat(c.Flat);
        button.SetDown(c.Down);
        EXPECT_EQ(At(10, 20), c.LeftAndTop) << c.Flat << c.Down;
        EXPECT_EQ(At(80, 10), c.LeftAndTop) << c.Flat << c.Down;
        EXPECT_EQ(At(109, 20), c.RightAndBottom) << c.Flat << c.Down;
        EXPECT_EQ(At(80, 33), c.RightAndBottom) << c.Flat << c.Down;
        EXPECT_EQ(At(80, 20), Background) << c.Flat << c.Down;
        button.SetParent(nullptr);
    }
}

struct PlacementCase {
    GlyphPlacement Layout;
    HorizontalAlignment Alignment;
    std::wstring Caption;
    int FontHeight; // the test raster measures (height + 1) / 2 pixels a character
    int Width;
    int Height;
    int X; // where the cell's top left corner lands
    int Y;
};

TEST_F(RoundGlyphButtonTest, TheGlyphLandsWhereLayoutAlignmentAndCaptionWidthPutIt) {
    using P = GlyphPlacement;
    using A = HorizontalAlignment;
    // In the rows with Center for both, X is the spare width halved, plus 1. "Abc" at font height
    // 11 is 3 * 6 = 18 wide, so 100 - 55 - 18 = 27 halves to 13 and gives 14. "A" at height 10 is
    // 5 wide, so 55 - 55 - 5 = -5 halves to -2 and gives -1; rounding down would give -2.
    const PlacementCase cases[] = {
        // The toolbar's case and the default layout's.
        {P::Center, A::Center, L"", 11, 55, 55, 1, 0},
        {P::Left, A::Center, L"", 11, 55, 55, -1, 0},
        {P::Left, A::Left, L"", 11, 55, 55, 5, 0},
        {P::Left, A::Right, L"", 11, 55, 55, -7, 0},
        {P::Right, A::Left, L"", 11, 55, 55, 7, 0},
        {P::Right, A::Right, L"", 11, 55, 55, -5, 0},
        {P::Center, A::Left, L"", 11, 55, 55, 5, 0},
        {P::Center, A::Right, L"", 11, 55, 55, -7, 0},
        {P::Right, A::Center, L"", 11, 55, 55, 1, 0},
        // A caption 18 pixels wide moves the glyph though it is not drawn.
        {P::Left, A::Right, L"Abc", 11, 100, 55, 20, 0},
        {P::Left, A::Center, L"Abc", 11, 100, 55, 12, 0},
        {P::Right, A::Left, L"Abc", 11, 100, 55, 25, 0},
        {P::Right, A::Right, L"Abc", 11, 100, 55, 40, 0},
        {P::Right, A::Center, L"Abc", 11, 100, 55, 32, 0},
        {P::Center, A::Center, L"Abc", 11, 100, 55, 14, 0},
        // Halves of odd negative numbers are truncated toward zero.
        {P::Center, A::Center, L"A", 10, 55, 55, -1, 0},
        {P::Left, A::Center, L"A", 10, 55, 55, -3, 0},
        {P::Center, A::Center, L"", 11, 55, 60, 1, 2},
        {P::Center, A::Center, L"", 11, 55, 50, 1, -2},
    };
    for (const PlacementCase& c : cases) {
        RoundGlyphButton& button = Add({10, 10, c.Width, c.Height});
        button.Font.Height = c.FontHeight;
        button.SetCaption(c.Caption);
        button.SetLayout(c.Layout);
        button.SetAlignment(c.Alignment);
        // The sample lies ten pixels right of the cell's left edge, or of the button's when the
        // cell starts outside it. Sample position minus decoded column gives the cell's origin:
        // with X = -7 the sample at 10 shows column 17, and 10 - 17 = -7.
        const int x = std::max(c.X, 0) + 10;
        const int y = 20;
        const auto seen = Decode(At(10 + x, 10 + y));
        // Checked before use, because dereferencing an empty optional is undefined. It is empty
        // when the sample missed the glyph.
        ASSERT_TRUE(seen) << int(c.Layout) << "/" << int(c.Alignment);
        EXPECT_EQ(x - seen->X, c.X) << int(c.Layout) << "/" << int(c.Alignment);
        EXPECT_EQ(y - seen->Y, c.Y) << int(c.Layout) << "/" << int(c.Alignment);
        button.SetParent(nullptr);
        platform.ProcessPendingMessages();
    }
}

TEST_F(RoundGlyphButtonTest, PressingAGroupedButtonReleasesItsGroupAndNothingElse) {
    RoundGlyphButton& a = Add({0, 0, 55, 55});
    RoundGlyphButton& b = Add({60, 0, 55, 55});
    RoundGlyphButton& c = Add({120, 0, 55, 55});
    RoundGlyphButton& otherGroup = Add({180, 0, 55, 55});
    RoundGlyphButton& ungrouped = Add({0, 60, 55, 55});
    auto& otherForm = application.CreateForm<toolkit::Form>();
    // Shares group index 1 and position with a, but on another form. It must stay down, since a
    // group ends at its parent.
    RoundGlyphButton& elsewhere = Add({0, 0, 55, 55}, &otherForm);
    for (RoundGlyphButton* button : {&a, &b, &c, &elsewhere}) {
        button->SetGroupIndex(1);
    }
    otherGroup.SetGroupIndex(2);
    otherGroup.SetDown(true);
    ungrouped.SetDown(true);
    elsewhere.SetDown(true);

    // Gives the pointer press on a something to release. c shares the group but was never down, so
    // it must simply remain up.
    b.SetDown(true);
    Down(10, 10); // a, by the pointer
    Up(10, 10);
    EXPECT_TRUE(a.Down()); // a grouped button stays down
    EXPECT_FALSE(b.Down());
    EXPECT_FALSE(c.Down());
    EXPECT_TRUE(otherGroup.Down());
    EXPECT_TRUE(ungrouped.Down());
    EXPECT_TRUE(elsewhere.Down());

    Down(10, 10); // pressed again, without AllowAllUp
    Up(10, 10);
    EXPECT_TRUE(a.Down());
    a.SetAllowAllUp(true);
    // With AllowAllUp the button comes up at the press, not at the release, which then changes
    // nothing more.
    Down(10, 10);
    EXPECT_FALSE(a.Down());
    Up(10, 10);
    EXPECT_FALSE(a.Down());
}

// Both are pressed while ungrouped, because pressing b inside the group would already release a.
// Letting a go must take b along, and the call must return rather than pass the release back and
// forth.
TEST_F(RoundGlyphButtonTest, TwoDownButtonsPutIntoOneGroupReleaseEachOtherOnce) {
    RoundGlyphButton& a = Add({0, 0, 55, 55});
    RoundGlyphButton& b = Add({60, 0, 55, 55});
    a.SetDown(true);
    b.SetDown(true);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.SetDown(false);
    EXPECT_FALSE(a.Down());
    EXPECT_FALSE(b.Down());
}

TEST_F(RoundGlyphButtonTest, AHeldButtonPopsUpWhenTheCapturedPointerGoesFarAway) {
    // 65536 pixels off, the squared distance no longer fits in 32 bits.
    for (int width : {60, 50}) {
        RoundGlyphButton& button = Add({0, 0, width, width});
        Down(width / 2, width / 2);
        // 65536 squared is 2 to the 32nd, which wraps to 0 in 32 bits and would make the pointer
        // look as if it were at the centre. The button must be up before the release arrives.
        Move(width / 2 + 65536, width / 2);
        EXPECT_FALSE(button.Down()) << width;
        Up(width / 2 + 65536, width / 2);
        button.SetParent(nullptr);
    }
}

// No mouse button is held during these moves; the button is down because it belongs to a group.
// (12, 12) is 28 pixels off the centre (40, 40) both ways, squared distance 1568, far outside the
// round area although within the bounds.
TEST_F(RoundGlyphButtonTest, AGroupedButtonPopsUpWhenThePointerSlidesOffItsRoundArea) {
    RoundGlyphButton& button = Add({10, 10, 60, 60});
    button.SetGroupIndex(1);
    Down(40, 40);
    Up(40, 40);
    Move(41, 40);
    EXPECT_TRUE(button.Down());
    Move(12, 12); // inside the square, outside the circle
    EXPECT_FALSE(button.Down());
}

struct LeaveCase {
    bool Flat;
    bool Transparent;
    int CellAtOnce; // right after the pointer left
    int CellLater;  // once pending paints have run
};

// An opaque button with a bevel keeps showing hover cell 1 after the pointer left, even once
// pending messages have run, so leaving does not queue a paint either. Flat or transparent ones
// are back at cell 0 before messages are processed.
TEST_F(RoundGlyphButtonTest, LeavingRepaintsFlatAndTransparentButtonsButNotOpaqueBevelledOnes) {
    const LeaveCase cases[] = {
        {false, false, 1, 1},
        {true, false, 0, 0},
        {false, true, 0, 0},
        {true, true, 0, 0},
    };
    for (const LeaveCase& c : cases) {
        RoundGlyphButton& button = Add({10, 10, 55, 55});
        button.SetFlat(c.Flat);
        button.SetTransparent(c.Transparent);
        platform.ProcessPendingMessages();
        Move(30, 30);
        ASSERT_EQ(CellOf(button), 1);
        Move(150, 150);
        EXPECT_EQ(CellOf(button), c.CellAtOnce) << c.Flat << c.Transparent;
        platform.ProcessPendingMessages();
        EXPECT_EQ(CellOf(button), c.CellLater) << c.Flat << c.Transparent;
        button.SetParent(nullptr);
        platform.ProcessPendingMessages();
    }
}

TEST_F(RoundGlyphButtonTest, ChangesRepaintAtOnceWhenOpaqueAndLaterWhenTransparent) {
    for (bool transparent : {false, true}) {
        RoundGlyphButton& button = Add({10, 10, 55, 55});
        button.SetTransparent(transparent);
        platform.ProcessPendingMessages();
        button.SetAlignment(HorizontalAlignment::Left); // the glyph moves from 1 to 5
        // The sample is button column 5. With the glyph still at 1 it shows cell column 4; once
        // moved to 5 it shows column 0. A transparent button thus keeps its old picture until
        // messages run. value() throws if no glyph pixel is there, which fails the test.
        EXPECT_EQ(Decode(At(15, 20)).value().X, transparent ? 4 : 0) << transparent;
        platform.ProcessPendingMessages();
        EXPECT_EQ(Decode(At(15, 20)).value().X, 0) << transparent;
        button.SetParent(nullptr);
        platform.ProcessPendingMessages();
    }
}

TEST_F(RoundGlyphButtonTest, TheGlyphSetsItsCellCountAndAnEmptyOneDrawsNothing) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    EXPECT_EQ(button.CellCount(), 4);
    button.SetGlyph(MarkedCells(2));
    EXPECT_EQ(button.CellCount(), 2);
    std::vector<int> drawn;
    button.SetGlyph(MarkedCells(4, 0, &drawn));
    EXPECT_EQ(button.CellCount(), 4);
    EXPECT_TRUE(drawn.empty());
    button.SetGlyph(GlyphCells());
    EXPECT_EQ(button.CellCount(), 0);
    for (int y = 10; y < 65; ++y) {
        for (int x = 10; x < 65; ++x) {
            ASSERT_EQ(At(x, y), Background) << x << "," << y;
        }
    }
}

// Two buttons sharing one glyph, as the toolbar's buttons share the cache's: a
// cell is drawn once, when the first state that needs it shows, and what one
// button shows does not change the other's picture.
TEST_F(RoundGlyphButtonTest, SharedCellsAreDrawnOnceWhenAStateFirstShowsThem) {
    std::vector<int> drawn;
    const GlyphCells glyph = MarkedCells(4, 55, &drawn);
    RoundGlyphButton& a = Add({10, 10, 55, 55});
    RoundGlyphButton& b = Add({80, 10, 55, 55});
    a.SetGlyph(glyph);
    b.SetGlyph(glyph);
    platform.ProcessPendingMessages();
    EXPECT_EQ(drawn, std::vector<int>{0});

    Move(30, 30);
    Down(30, 30);
    EXPECT_EQ(CellOf(a), 2);
    EXPECT_EQ(CellOf(b), 0);
    Up(30, 30);
    Move(100, 30);
    EXPECT_EQ(CellOf(a), 0);
    EXPECT_EQ(CellOf(b), 1);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));

    b.SetEnabled(false);
    platform.ProcessPendingMessages();
    EXPECT_EQ(CellOf(b), 3);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(&glyph.Cell(3), &b.Glyph().Cell(3));
}

TEST_F(RoundGlyphButtonTest, AStateWhoseCellTheGlyphLacksShowsTheNormalCell) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    button.SetGlyph(MarkedCells(2));
    button.SetEnabled(false);
    platform.ProcessPendingMessages();
    EXPECT_EQ(CellOf(button), 0);
    button.SetEnabled(true);
    platform.ProcessPendingMessages();
    Move(30, 30);
    EXPECT_EQ(CellOf(button), 1);
}

TEST_F(RoundGlyphButtonTest, AToolbarGlyphShowsEachStateInItsInk) {
    RoundGlyphButton& button = Add({10, 10, 55, 55});
    button.SetGlyph(GlyphCells(4, 55, [](int cell) {
        return art::ToBitmap(art::DrawGlyphCell(art::Glyph::ShutDown, cell));
    }));
    EXPECT_EQ(button.CellCount(), 4);
    const auto ink = [](int cell) {
        const std::uint32_t c = art::GlyphInks[cell];
        return Rgb(std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c));
    };
    // A point solidly inside the symbol: on the bar of the power sign.
    const int x = 10 + 1 + 27;
    const int y = 10 + 15;
    EXPECT_EQ(At(x, y), ink(0));
    Move(30, 30);
    EXPECT_EQ(At(x, y), ink(1));
    Down(30, 30);
    EXPECT_EQ(At(x, y), ink(2));
    Up(30, 30);
    button.SetEnabled(false);
    platform.ProcessPendingMessages();
    EXPECT_EQ(At(x, y), ink(3));
    EXPECT_EQ(At(x, 10 + 52), Background);
}

} // namespace
