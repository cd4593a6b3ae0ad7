#pragma once

#include <string>

#include "settingswindow/SettingsLook.h"
#include "toolkit/Bitmap.h"
#include "toolkit/GraphicControl.h"

namespace settingswindow {

// A yes / no switch of the settings window: the "on" or the "off" picture, and
// a dotted mark while the keyboard is on it.
class SwitchPicture : public toolkit::GraphicControl {
public:
    SwitchPicture(const toolkit::Bitmap& onPicture, const toolkit::Bitmap& offPicture);

    // What the switch is called, as its caption reads; for screen readers.
    std::wstring Name;
    // The picture turned from on to off or back.
    toolkit::NotifyEvent OnChange;

    bool On() const { return on_; }
    void SetOn(bool on);
    bool Focused() const { return focused_; }
    void SetFocused(bool focused);
    void SetFocusColor(Color color);

protected:
    void Paint() override;

private:
    const toolkit::Bitmap& onPicture_;
    const toolkit::Bitmap& offPicture_;
    bool on_ = false;
    bool focused_ = false;
    Color focusColor_ = settings_look::FocusColor;
};

} // namespace settingswindow
