#pragma once

#include <string>

#include "toolkit/ChildControl.h"
#include "toolkit/HorizontalAlignment.h"

namespace toolkit {

// The system's one-line edit field. Escape, while the text differs from what it
// was when the user came to the field, brings that text back. Coming back from
// another window is not coming to the field: the change goes on.
class Edit : public ChildControl {
public:
    Edit();

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    // Settings made before the form's window exists.
    void SetAlignment(HorizontalAlignment alignment) { Params().Alignment = alignment; }
    void SetDigitsOnly(bool on) { Params().DigitsOnly = on; }
    void SetMaxLength(int length) { Params().MaxLength = length; }

    // The text was changed since the user came to the field.
    bool Modified() const { return Focused() && Text() != textBeforeChange_; }

    // The text changed, by typing or by the program.
    NotifyEvent OnChange;

protected:
    bool KeyPressed(Key key, ShiftState shift) override;
    void FocusChanged(FocusChange change) override;
    void Created() override;
    void TextChanged() override;

    std::wstring textBeforeChange_;
    // The field is the one the user is at in its window: it had the focus and
    // lost it to no other control there, nor to a hide. A refused exit keeps it so.
    bool entered_ = false;

private:
    std::wstring text_; // until the child window exists
};

} // namespace toolkit
