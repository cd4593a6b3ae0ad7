#pragma once

#include "settings/Settings.h"
#include "settingswindow/SwitchPicture.h"
#include "texts/TextId.h"
#include "toolkit/Label.h"

namespace settingswindow {

// Where one option switch lies on its page: the picture, then its caption.
struct SwitchPlace {
    int Left, Top;
    texts::TextId Caption;
    int CaptionLeft, CaptionTop, CaptionWidth;
    bool settings::Settings::*Option;
};

// One option switch: its picture, its caption and the option it flips. Any
// mouse button on either toggles the option once per press, at once.
class OptionSwitch {
public:
    OptionSwitch(const toolkit::Bitmap& on, const toolkit::Bitmap& off, settings::Settings& options,
                 bool settings::Settings::*option);

    SwitchPicture Picture;
    toolkit::Label Caption;
    bool settings::Settings::*const Option;

    void Toggle();

private:
    settings::Settings& options_;
};

} // namespace settingswindow
