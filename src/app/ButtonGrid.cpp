#include "app/ButtonGrid.h"

namespace app {

using toolkit::Key;

ButtonGrid::ButtonGrid(int columns, int count, std::function<bool(int index)> enabled)
    : columns_(columns), count_(count), enabled_(std::move(enabled)) {}

void ButtonGrid::FocusFirst() {
    focused_ = Round(None, true);
}

bool ButtonGrid::Move(Key key, toolkit::ShiftState shift) {
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Key::Tab:
        focused_ = Round(focused_, !toolkit::Has(shift, toolkit::ShiftState::Shift));
        return true;
    case Key::Left:
        dx = -1;
        break;
    case Key::Right:
        dx = 1;
        break;
    case Key::Up:
        dy = -1;
        break;
    case Key::Down:
        dy = 1;
        break;
    default:
        return false;
    }
    if (focused_ == None) {
        FocusFirst();
    } else if (const int next = Nearest(focused_, dx, dy); next != None) {
        focused_ = next;
    }
    return true;
}

int ButtonGrid::Nearest(int from, int dx, int dy) const {
    const int rows = (count_ + columns_ - 1) / columns_;
    int column = from % columns_ + dx;
    int row = from / columns_ + dy;
    for (; column >= 0 && column < columns_ && row >= 0 && row < rows; column += dx, row += dy) {
        const int index = row * columns_ + column;
        if (index < count_ && enabled_(index)) {
            return index;
        }
    }
    return None;
}

int ButtonGrid::Round(int from, bool forward) const {
    int index = from == None && !forward ? count_ : from;
    for (int step = 0; step < count_; ++step) {
        index = forward ? (index + 1) % count_ : (index - 1 + count_) % count_;
        if (enabled_(index)) {
            return index;
        }
    }
    return None;
}

} // namespace app
