#include "toolkit/Edit.h"

#include "toolkit/Form.h"

namespace toolkit {

Edit::Edit() : ChildControl(ChildKind::Edit) {}

std::wstring Edit::Text() const {
    return Native() ? Native()->Text() : text_;
}

void Edit::SetText(const std::wstring& text) {
    text_ = text;
    if (Native()) {
        Native()->SetText(text);
    }
}

void Edit::Created() {
    Native()->SetText(text_);
}

void Edit::TextChanged() {
    if (OnChange) {
        Fire([&] { OnChange(*this); });
    }
}

bool Edit::KeyPressed(Key key, ShiftState shift) {
    if (key == Key::Escape && Modified()) {
        SetText(textBeforeChange_);
        const int end = int(textBeforeChange_.size());
        Native()->SetSelection(end, end);
        return true;
    }
    return ChildControl::KeyPressed(key, shift);
}

void Edit::FocusChanged(FocusChange change) {
    if (change == FocusChange::Gained && !entered_) {
        textBeforeChange_ = Text();
    }
    entered_ = change == FocusChange::Gained ||
               (change == FocusChange::LeftWindow && Parent() && Parent()->Visible());
}

} // namespace toolkit
