#include "settingswindow/SwitchPicture.h"

namespace settingswindow {

SwitchPicture::SwitchPicture(const toolkit::Bitmap& onPicture, const toolkit::Bitmap& offPicture)
    : onPicture_(onPicture), offPicture_(offPicture) {}

void SwitchPicture::SetOn(bool on) {
    if (on != on_) {
        on_ = on;
        Invalidate();
        if (OnChange) {
            OnChange(*this);
        }
    }
}

void SwitchPicture::SetFocused(bool focused) {
    if (focused != focused_) {
        focused_ = focused;
        Invalidate();
    }
}

void SwitchPicture::SetFocusColor(Color color) {
    if (color != focusColor_) {
        focusColor_ = color;
        Invalidate();
    }
}

void SwitchPicture::Paint() {
    toolkit::Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, on_ ? onPicture_ : offPicture_);
    if (focused_) {
        canvas.Pen = {focusColor_};
        canvas.FocusMark(0, 0, Width(), Height());
    }
}

} // namespace settingswindow
