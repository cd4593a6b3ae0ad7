#pragma once

#include <string>

#include "toolkit/ChildControl.h"
#include "toolkit/HorizontalAlignment.h"

namespace toolkit {

// The system's one-line edit field. Escape, while the text differs from what it
// was when the field got the focus, brings that text back.
class Edit : public ChildControl {
public:
    Edit();

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    // Settings made before the form's window exists.
    void SetAlignment(HorizontalAlignment alignment) { Params().Alignment = alignment; }
    void SetDigitsOnly(bool on) { Params().DigitsOnly = on; }
    void SetMaxLength(int length) { Params().MaxLength = length; }

    // The text was changed since the field got the focus.
    bool Modified() const { return Focused() && Text() != textBeforeChange_; }

    // The text changed, by typing or by the program.
    NotifyEvent OnChange;

protected:
    bool KeyPressed(Key key, ShiftState shift) override;
    void FocusChanged(bool focused) override;
    void Created() override;
    void TextChanged() override;

    std::wstring textBeforeChange_;
    // The focus comes back after a refused exit: the change is still a change.
    bool keepTextBeforeChange_ = false;

private:
    std::wstring text_; // until the child window exists
};

} // namespace toolkit
