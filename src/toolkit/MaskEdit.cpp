#include "toolkit/MaskEdit.h"

#include "texts/Texts.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace toolkit {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

constexpr wchar_t Backspace = L'\b';
constexpr wchar_t CopyKey = 3; // Ctrl+C leaves the text as it is

} // namespace

MaskEdit::MaskEdit(std::wstring mask) : mask_(std::move(mask)) {
    SetMaxLength(int(mask_.size()));
    SetText(L"");
}

bool MaskEdit::DigitPosition(int position) const {
    return position >= 0 && position < int(mask_.size()) && mask_[position] == L'0';
}

std::wstring MaskEdit::Text() const {
    std::wstring text = Shown();
    for (wchar_t& c : text) {
        if (c == EmptyShown) {
            c = L' ';
        }
    }
    return text;
}

void MaskEdit::SetText(const std::wstring& text) {
    std::wstring shown = mask_;
    for (int i = 0; i < int(mask_.size()); ++i) {
        if (DigitPosition(i)) {
            shown[i] = i < int(text.size()) && IsDigit(text[i]) ? text[i] : EmptyShown;
        }
    }
    Edit::SetText(shown);
}

bool MaskEdit::Complete() const {
    const std::wstring shown = Shown();
    for (int i = 0; i < int(mask_.size()); ++i) {
        if (DigitPosition(i) && (i >= int(shown.size()) || !IsDigit(shown[i]))) {
            return false;
        }
    }
    return true;
}

void MaskEdit::Show(const std::wstring& shown, int caret) {
    Edit::SetText(shown);
    Native()->SetSelection(caret, caret);
}

std::wstring MaskEdit::Emptied(int start, int end) const {
    std::wstring shown = Shown();
    shown.resize(mask_.size(), EmptyShown);
    for (int i = start; i < end; ++i) {
        if (DigitPosition(i)) {
            shown[i] = EmptyShown;
        }
    }
    return shown;
}

bool MaskEdit::CharTyped(wchar_t character) {
    if (!Native()) {
        return true;
    }
    const auto [start, end] = Native()->Selection();
    const int length = int(mask_.size());
    if (character == Backspace) {
        if (start != end) {
            Show(Emptied(start, end), start);
        } else {
            int position = start - 1;
            while (position >= 0 && !DigitPosition(position)) {
                --position;
            }
            if (position >= 0) {
                Show(Emptied(position, position + 1), position);
            }
        }
        return true;
    }
    if (IsDigit(character)) {
        std::wstring shown = Emptied(start, end);
        int position = start;
        while (position < length && !DigitPosition(position)) {
            ++position;
        }
        if (position >= length) {
            Beep();
            return true;
        }
        shown[position] = character;
        ++position;
        while (position < length && !DigitPosition(position)) {
            ++position;
        }
        Show(shown, position);
        return true;
    }
    if (character != L'0' && mask_.find(character) != std::wstring::npos) {
        // A separator steps over the next one like it; typed just after one
        // that the caret already passed, it changes nothing.
        const std::size_t next = mask_.find(character, start);
        if (next != std::wstring::npos) {
            Native()->SetSelection(int(next) + 1, int(next) + 1);
            return true;
        }
        if (start > 0 && mask_[start - 1] == character) {
            return true;
        }
    }
    if (character == CopyKey) {
        return false;
    }
    Beep();
    return true;
}

bool MaskEdit::KeyPressed(Key key, ShiftState shift) {
    if (key == Key::Delete && Native()) {
        const auto [start, end] = Native()->Selection();
        Show(Emptied(start, start == end ? start + 1 : end), start);
        return true;
    }
    return Edit::KeyPressed(key, shift);
}

bool MaskEdit::AllowsLeaving() {
    if (!Modified() || Complete()) {
        return true;
    }
    Refuse();
    SetFocus(); // the error box took it
    return false;
}

void MaskEdit::Refuse() {
    Beep();
    Parent()->GetApplication().ShowError(texts::Get(texts::TextId::InvalidInput));
}

// The focus comes back only to a field on view: no key may reach one out of
// sight (hidden with its page, the focus goes to the window and the text is
// read as it stands).
void MaskEdit::FocusChanged(FocusChange change) {
    if (change == FocusChange::MovedWithinWindow && Parent() && Parent()->Visible() && Visible() &&
        Shown() != textBeforeChange_ && !Complete()) {
        Refuse();
        SetFocus(); // the field is still the one the user is at
        return;
    }
    Edit::FocusChanged(change);
}

} // namespace toolkit
