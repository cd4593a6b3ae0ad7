#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Color.h"
#include "base/WindowId.h"
#include "toolkit/Component.h"
#include "toolkit/Font.h"
#include "toolkit/HandlerRef.h"
#include "toolkit/Key.h"
#include "toolkit/Mouse.h"
#include "toolkit/Platform.h"

namespace toolkit {

class Form;

using KeyEvent = std::function<void(Component& sender, Key key, ShiftState shift)>;

// A control of the system (edit field, drop-down list) living as a child window
// of its form: it brings caret, selection, clipboard and accessibility with it.
// Its settings may be made before its child window exists, which is made when
// both the form's window exists and the control is visible, and destroyed with
// the form's: a control kept hidden costs no window of the system's.
class ChildControl : public Component, protected ChildEvents {
public:
    explicit ChildControl(ChildKind kind);
    ~ChildControl() override;

    Form* Parent() const { return parent_; }
    void SetParent(Form* parent);

    const Bounds& GetBounds() const { return params_.Bounds; }
    void SetBounds(const Bounds& bounds);
    bool Visible() const { return params_.Visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return params_.Enabled; }
    void SetEnabled(bool enabled);
    // Set before the form's window exists; its height is in units, shown at the form's scale.
    void SetFont(const toolkit::Font& font) { params_.Font = font; }
    void SetColor(Color background) { params_.Background = background; }
    void SetAccessibleName(const std::wstring& name) { params_.AccessibleName = name; }

    void SetFocus();
    bool Focused() const;
    // Asked before the window takes the focus from the control by other means
    // than a click or a key (a page turned away): false when the control keeps
    // it, having told the user why.
    virtual bool AllowsLeaving() { return true; }
    WindowId Handle() const;

    // The pointer moved over the control.
    NotifyEvent OnMouseOver;

protected:
    NativeChild* Native() const { return native_.get(); }
    ChildParams& Params() { return params_; }
    // Runs a handler as the application runs every event handler.
    void Fire(HandlerRef handler);
    // The system's sound for refused input.
    void Beep();

    // ChildEvents; Tab, Escape and Ctrl+PageUp / PageDown go on to the form
    // unless a control takes them.
    bool CharTyped(wchar_t character) override;
    bool KeyPressed(Key key, ShiftState shift) override;
    void FocusChanged(FocusChange) override {}
    void ItemPicked() override {}
    void TextChanged() override {}
    void ListOpened() override {}
    void ListClosed() override {}
    void PointerMoved() override;
    void PointerLeft() override;
    // Called once the child window exists, to give it the control's content.
    virtual void Created() {}

private:
    friend class Form;
    void CreateNative(NativeWindow& window);
    void DestroyNative();
    // The form's scale changed: the font follows it.
    void ScaleChanged();
    toolkit::Font ScaledFont() const;

    Form* parent_ = nullptr;
    ChildParams params_;
    std::unique_ptr<NativeChild> native_;
};

} // namespace toolkit
