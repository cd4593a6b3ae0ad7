#include "toolkit/Edit.h"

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

void Edit::FocusChanged(bool focused) {
    if (focused && !keepTextBeforeChange_) {
        textBeforeChange_ = Text();
    }
    keepTextBeforeChange_ = false;
    ChildControl::FocusChanged(focused);
}

} // namespace toolkit
