#include "settingswindow/SwitchPicture.h"

namespace {

constexpr Color FocusMark = Rgb(66, 81, 133);

} // namespace

SwitchPicture::SwitchPicture(const toolkit::Bitmap& onPicture, const toolkit::Bitmap& offPicture)
    : onPicture_(onPicture), offPicture_(offPicture) {}

void SwitchPicture::SetOn(bool on) {
    if (on != on_) {
        on_ = on;
        Invalidate();
    }
}

void SwitchPicture::SetFocused(bool focused) {
    if (focused != focused_) {
        focused_ = focused;
        Invalidate();
    }
}

void SwitchPicture::Paint() {
    toolkit::Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, on_ ? onPicture_ : offPicture_);
    if (!focused_) {
        return;
    }
    // Every other pixel of the picture's edge, as the system marks focus.
    for (int i = 0; i < Width(); i += 2) {
        for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, Height() - 1}, std::pair{0, i},
                                   std::pair{Width() - 1, i}}) {
            canvas.Pen = {FocusMark};
            canvas.MoveTo(x, y);
            canvas.LineTo(x + 1, y);
        }
    }
}
