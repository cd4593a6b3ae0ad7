/*
 * Asks for a time of day in a small top-most window beside its owner and hands a valid one to
 * OnChosen. Ask fills in the texts, lays the window out, places it and gives the field the
 * keyboard. Enter leads to Take, from the field or the window's surface alike; Escape hides the
 * window without calling OnChosen.
 */
#include "app/TimeOfDayDialog.h"

#include <algorithm>

#include "settingswindow/SettingsLook.h"
#include "texts/Texts.h"
#include "toolkit/Application.h"

namespace app {

namespace {

namespace look = settingswindow::settings_look;

constexpr toolkit::Bounds TitleBand{0, 0, TimeOfDayDialog::WindowWidth, 22};
constexpr toolkit::Bounds TitleBounds{4, 3, TimeOfDayDialog::WindowWidth - 8, 18};
constexpr toolkit::Bounds PromptBounds{8, 33, 88, 20};
constexpr toolkit::Bounds FieldBounds{102, 31, 55, 22};

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

TimeOfDayDialog::TimeOfDayDialog(toolkit::Application& application, const toolkit::Form& owner,
                                 wchar_t timeSeparator)
    : Form(application), owner_(owner), field_(*this, timeSeparator) {
    SetColor(look::WindowColor);
    SetBounds({0, 0, WindowWidth, WindowHeight});
    titleBand_.SetColor(look::TitleBandColor);
    titleBand_.SetParent(this);
    title_.SetAlignment(toolkit::HorizontalAlignment::Center);
    title_.SetTransparent(true);
    title_.Font = {L"Verdana", 15, look::TitleColor};
    title_.SetParent(this);
    look::SetUpCaption(prompt_, texts::Get(texts::TextId::AtTimeField), look::CaptionColor);
    prompt_.SetParent(this);
    field_.SetAlignment(toolkit::HorizontalAlignment::Right);
    field_.SetFont(look::Tahoma(look::ValueColor));
    field_.SetColor(look::FieldColor);
    field_.SetParent(this);
    // The children get their bounds in LayOut alone, which runs on a scale change and again at
    // each Ask.
    OnScaleChanged = [this](Component&) { LayOut(); };
    // The same keys while a click on the window's surface has the keyboard.
    OnKeyDown = [this](Component&, toolkit::Key key, toolkit::ShiftState) {
        if (key == toolkit::Key::Enter) {
            Take();
        } else if (key == toolkit::Key::Escape) {
            Hide();
        }
    };
}

void TimeOfDayDialog::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = owner_.Handle();
}

void TimeOfDayDialog::LayOut() {
    const toolkit::Scale scale = GetScale();
    const int margin = scale.Scaled(TitleBounds.Left);
    // Widened for a long title: with a scaled margin of 4, a title 200 pixels wide needs at least
    // 208.
    const int width = std::max(scale.Scaled(WindowWidth), title_.TextExtent().Width + 2 * margin);
    titleBand_.SetBounds({0, 0, width, scale.Scaled(TitleBand.Height)});
    title_.SetBounds({margin, scale.Scaled(TitleBounds.Top), width - 2 * margin,
                      scale.Scaled(TitleBounds.Height)});
    prompt_.SetBounds(scale.Scaled(PromptBounds));
    field_.SetBounds(scale.Scaled(FieldBounds));
    SetBounds({Left(), Top(), width, scale.Scaled(WindowHeight)});
}

void TimeOfDayDialog::Ask(const std::wstring& command, const std::wstring& shown, bool onRight,
                          int top) {
    title_.SetCaption(command);
    field_.SetText(shown);
    // The new title may change the width, and the place left of the owner is reckoned from it: an
    // owner at 1000 and a width of 170 put the window at 830.
    LayOut();
    SetBounds({onRight ? owner_.Left() + owner_.Width() : owner_.Left() - Width(), top, Width(),
               Height()});
    Show();
    Activate();
    field_.SetFocus();
}

// Hours 00 to 23 and minutes 00 to 59, every digit typed; anything else is refused
// as the field refuses a key, and the window stays.
void TimeOfDayDialog::Take() {
    const std::wstring text = field_.Text();
    // The length is tested first, so the indexes below stay within the text. Position 2, between
    // hour and minute, is not checked; 07:45 gives 7 and 45.
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || !IsDigit(text[3]) ||
        !IsDigit(text[4])) {
        GetApplication().GetPlatform().Beep();
        return;
    }
    const int hour = (text[0] - L'0') * 10 + (text[1] - L'0');
    const int minute = (text[3] - L'0') * 10 + (text[4] - L'0');
    // Two digits cannot be negative, so upper limits suffice: 23:59 passes, 24:00 does not.
    if (hour > 23 || minute > 59) {
        GetApplication().GetPlatform().Beep();
        return;
    }
    // Hidden first, so that the handler runs with the question already off the screen.
    Hide();
    if (OnChosen) {
        OnChosen(hour, minute);
    }
}

// Ask puts the focus in the field, so Enter and Escape are caught here before the mask edit
// handles them; other keys go on to it.
bool TimeOfDayDialog::TimeField::KeyPressed(toolkit::Key key, toolkit::ShiftState shift) {
    if (key == toolkit::Key::Enter) {
        dialog_.Take();
        return true;
    }
    if (key == toolkit::Key::Escape) {
        dialog_.Hide();
        return true;
    }
    return MaskEdit::KeyPressed(key, shift);
}

} // namespace app
