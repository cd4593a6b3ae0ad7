#pragma once

#include <functional>
#include <string>

#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MaskEdit.h"
#include "toolkit/Shape.h"

namespace app {

// The small window of "At a time…": the command's name over one field of hours
// and minutes, as the wake-up fields have them. Enter takes a complete time,
// Escape closes it without one.
class TimeOfDayDialog : public toolkit::Form {
public:
    // In units.
    static constexpr int WindowWidth = 170;
    static constexpr int WindowHeight = 62;

    // The field's separator is the system's time separator, as in the wake-up fields.
    TimeOfDayDialog(toolkit::Application& application, const toolkit::Form& owner,
                    wchar_t timeSeparator);

    // Shows the window for a command beside the toolbar, on its right side or
    // its left, at a height of the screen in pixels; the field shows `shown`
    // (hours and minutes, as the field shows them) and takes the keyboard. A long name widens the
    // window.
    void Ask(const std::wstring& command, const std::wstring& shown, bool onRight, int top);
    toolkit::MaskEdit& Field() { return field_; }

    // The time typed, when Enter takes it; the window is hidden by then.
    std::function<void(int hour, int minute)> OnChosen;

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    // Enter and Escape reach the window from the field.
    class TimeField : public toolkit::MaskEdit {
    public:
        TimeField(TimeOfDayDialog& dialog, wchar_t separator)
            : MaskEdit(std::wstring(L"00") + separator + L"00"), dialog_(dialog) {}

    protected:
        bool KeyPressed(toolkit::Key key, toolkit::ShiftState shift) override;

    private:
        TimeOfDayDialog& dialog_;
    };

    void LayOut();
    void Take();

    const toolkit::Form& owner_;
    toolkit::Shape titleBand_;
    toolkit::Label title_;
    toolkit::Label prompt_;
    TimeField field_;
};

} // namespace app
