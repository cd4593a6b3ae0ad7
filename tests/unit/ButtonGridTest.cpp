#include <gtest/gtest.h>

#include <set>

#include "app/ButtonGrid.h"

using namespace app;

namespace {

using toolkit::Key;
using toolkit::ShiftState;

// The toolbar's grid: two columns, six rows.
struct Step {
    std::set<int> Disabled;
    int From;
    Key Pressed;
    ShiftState Shift;
    int To;
};

TEST(ButtonGrid, KeysMoveToTheNearestEnabledButton) {
    const int None = ButtonGrid::None;
    const Step steps[] = {
        // Arrows move to a neighbour and stop at the grid's edge.
        {{}, 0, Key::Right, ShiftState::None, 1},
        {{}, 1, Key::Right, ShiftState::None, 1},
        {{}, 1, Key::Left, ShiftState::None, 0},
        {{}, 0, Key::Down, ShiftState::None, 2},
        {{}, 10, Key::Down, ShiftState::None, 10},
        {{}, 3, Key::Up, ShiftState::None, 1},
        {{}, 1, Key::Up, ShiftState::None, 1},
        // Disabled buttons are passed over, or the focus stays.
        {{2}, 0, Key::Down, ShiftState::None, 4},
        {{0}, 4, Key::Up, ShiftState::None, 2},
        {{0, 2}, 4, Key::Up, ShiftState::None, 4},
        {{0}, 1, Key::Left, ShiftState::None, 1},
        // Tab goes round.
        {{}, 0, Key::Tab, ShiftState::None, 1},
        {{0}, 11, Key::Tab, ShiftState::None, 1},
        {{0}, 1, Key::Tab, ShiftState::Shift, 11},
        {{5}, 6, Key::Tab, ShiftState::Shift, 4},
        // With none focused, a key focuses the first, Shift+Tab the last.
        {{0}, None, Key::Down, ShiftState::None, 1},
        {{0}, None, Key::Tab, ShiftState::None, 1},
        {{11}, None, Key::Tab, ShiftState::Shift, 10},
    };
    for (const Step& step : steps) {
        ButtonGrid grid(2, 12, [&](int index) { return !step.Disabled.contains(index); });
        // Reach the starting button by Tab, the way a user would.
        if (step.From != None) {
            while (grid.Focused() != step.From) {
                grid.Move(Key::Tab, ShiftState::None);
            }
        }
        EXPECT_TRUE(grid.Move(step.Pressed, step.Shift));
        EXPECT_EQ(grid.Focused(), step.To) << "from " << step.From << " key " << int(step.Pressed)
                                           << " shift " << unsigned(step.Shift);
    }
}

TEST(ButtonGrid, OtherKeysAreLeftAndAllDisabledFocusesNothing) {
    ButtonGrid grid(2, 12, [](int) { return true; });
    grid.FocusFirst();
    for (Key key : {Key::Enter, Key::Space, Key::Escape, Key::PageDown, Key::Other}) {
        EXPECT_FALSE(grid.Move(key, ShiftState::None));
    }
    EXPECT_EQ(grid.Focused(), 0);
    grid.Clear();
    EXPECT_EQ(grid.Focused(), ButtonGrid::None);

    ButtonGrid disabled(2, 12, [](int) { return false; });
    disabled.FocusFirst();
    EXPECT_EQ(disabled.Focused(), ButtonGrid::None);
    EXPECT_TRUE(disabled.Move(Key::Tab, ShiftState::None));
    EXPECT_EQ(disabled.Focused(), ButtonGrid::None);
}

} // namespace
