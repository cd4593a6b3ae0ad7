#include "toolkit/ChildControl.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace toolkit {

ChildControl::ChildControl(ChildKind kind) {
    params_.Kind = kind;
}

ChildControl::~ChildControl() {
    SetParent(nullptr);
}

void ChildControl::SetParent(Form* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_) {
        native_.reset();
        parent_->RemoveChild(*this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->InsertChild(*this);
    }
}

void ChildControl::CreateNative(NativeWindow& window) {
    ChildParams params = params_;
    params.Font = ScaledFont();
    native_ = window.CreateChild(params, *this);
    Created();
}

void ChildControl::ScaleChanged() {
    if (native_) {
        native_->SetFont(ScaledFont());
    }
}

toolkit::Font ChildControl::ScaledFont() const {
    toolkit::Font font = params_.Font;
    if (parent_) {
        font.Height = parent_->GetScale().Scaled(font.Height);
    }
    return font;
}

void ChildControl::DestroyNative() {
    native_.reset();
}

void ChildControl::SetBounds(const Bounds& bounds) {
    params_.Bounds = bounds;
    if (native_) {
        native_->SetBounds(bounds);
    }
}

void ChildControl::SetVisible(bool visible) {
    params_.Visible = visible;
    if (native_) {
        native_->SetVisible(visible);
    } else if (visible && parent_) {
        parent_->ChildShown(*this);
    }
    if (!visible && parent_) {
        parent_->PointerOnChild(*this, false); // no leave comes from a hidden window
    }
}

void ChildControl::SetEnabled(bool enabled) {
    params_.Enabled = enabled;
    if (native_) {
        native_->SetEnabled(enabled);
    }
}

void ChildControl::SetFocus() {
    if (native_) {
        native_->Focus();
    }
}

bool ChildControl::Focused() const {
    return native_ && native_->Focused();
}

WindowId ChildControl::Handle() const {
    return native_ ? native_->Handle() : 0;
}

void ChildControl::Fire(HandlerRef handler) {
    if (parent_) {
        parent_->GetApplication().Dispatch(handler);
    } else {
        handler();
    }
}

void ChildControl::Beep() {
    if (parent_) {
        parent_->GetApplication().GetPlatform().Beep();
    }
}

bool ChildControl::CharTyped(wchar_t) {
    return false;
}

bool ChildControl::KeyPressed(Key key, ShiftState shift) {
    const bool pageKey =
        (key == Key::PageUp || key == Key::PageDown) && Has(shift, ShiftState::Ctrl);
    if ((key != Key::Tab && key != Key::Escape && !pageKey) || !parent_) {
        return false;
    }
    parent_->KeyPressed(key, shift);
    return true;
}

void ChildControl::PointerMoved() {
    if (parent_) {
        parent_->PointerOnChild(*this, true);
    }
    if (OnMouseOver) {
        Fire([&] { OnMouseOver(*this); });
    }
}

void ChildControl::PointerLeft() {
    if (parent_) {
        parent_->PointerOnChild(*this, false);
    }
}

} // namespace toolkit
