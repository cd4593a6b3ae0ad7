#pragma once

#include <string>

#include "toolkit/Edit.h"

namespace toolkit {

// An edit field with an input mask: in the mask, "0" is a position that takes
// one digit and must be filled, any other character a fixed separator ("00:00"
// makes hours and minutes). Typing overwrites digit positions and steps over
// separators. Moving on to another control of the window after a change with a
// digit position empty is refused: a beep, a message, and the focus stays.
// Leaving the window (for another window, or by a hide) is not refused: the
// text stays as it stands, an empty position read as a blank.
class MaskEdit : public Edit {
public:
    static constexpr wchar_t EmptyShown = L'_';

    explicit MaskEdit(std::wstring mask);

    // The text as the mask shows it, an empty digit position read as a blank.
    std::wstring Text() const;
    // Fills the positions from the text: a digit position gets the character
    // there if it is a digit, else stays empty.
    void SetText(const std::wstring& text);
    // Refused while a changed text has an empty digit position.
    bool AllowsLeaving() override;

protected:
    bool CharTyped(wchar_t character) override;
    bool KeyPressed(Key key, ShiftState shift) override;
    void FocusChanged(FocusChange change) override;

private:
    bool DigitPosition(int position) const;
    bool Complete() const;
    void Refuse();
    std::wstring Shown() const { return Edit::Text(); }
    void Show(const std::wstring& shown, int caret);
    // Empties the digit positions in [start, end).
    std::wstring Emptied(int start, int end) const;

    std::wstring mask_;
};

} // namespace toolkit
