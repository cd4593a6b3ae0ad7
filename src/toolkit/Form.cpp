#include "toolkit/Form.h"

#include <algorithm>
#include <utility>

#include "toolkit/Application.h"
#include "toolkit/GraphicControl.h"

namespace toolkit {

Form::Form(Application& application)
    : application_(application), contrast_(application.GetPlatform().Contrast()) {}

Form::~Form() {
    // Controls that outlive the form (members of a derived form do not) leave it now.
    while (!controls_.empty()) {
        controls_.back()->SetParent(nullptr);
    }
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr);
    }
}

void Form::CreateParams(toolkit::CreateParams& params) {
    params.Caption = Caption;
    params.Bounds = bounds_;
    params.Color = color_;
}

void Form::Create() {
    toolkit::CreateParams params;
    CreateParams(params);
    window_ = application_.GetPlatform().CreateNativeWindow(params, *this);
    window_->SetDoubleBuffered(doubleBuffered_);
    ShowAlphaBlend();
    scale_ = toolkit::Scale(window_->Dpi());
    for (ChildControl* child : children_) {
        if (child->Visible()) {
            child->CreateNative(*window_);
        }
    }
    Fire(OnScaleChanged);
    Fire(OnCreate);
}

void Form::Destroy() {
    if (!window_) {
        return;
    }
    if (visible_) {
        Hide();
    }
    Fire(OnDestroy);
    // The child windows go first, while their parent still exists.
    for (ChildControl* child : children_) {
        child->DestroyNative();
    }
    window_.reset();
}

WindowId Form::Handle() const {
    return window_ ? window_->Handle() : 0;
}

void Form::SetLeft(int left) {
    SetBounds({left, bounds_.Top, bounds_.Width, bounds_.Height});
}

void Form::SetTop(int top) {
    SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height});
}

void Form::SetBounds(const Bounds& bounds) {
    if (bounds == bounds_) {
        return;
    }
    const bool resized = bounds.Width != bounds_.Width || bounds.Height != bounds_.Height;
    bounds_ = bounds;
    if (window_) {
        window_->SetBounds(bounds_);
        if (resized) {
            window_->Invalidate(ClientRect());
        }
    }
}

void Form::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    // OnShow prepares the window before it appears; OnHide runs once it is
    // gone, so that what it reports (an error box) is not shown over it.
    if (visible) {
        Fire(OnShow);
    }
    if (window_) {
        window_->SetVisible(visible_);
    }
    if (!visible) {
        // A hidden window has no pointer over it, whatever the system still reports.
        pointer_.WindowHidden();
        if (pointerOnChild_) {
            PointerOnChild(*pointerOnChild_, false);
        }
        Fire(OnHide);
    }
}

void Form::BringToFront() {
    if (window_) {
        window_->BringToFront();
    }
}

void Form::Update() {
    if (window_) {
        window_->Update();
    }
}

void Form::Close() {
    CloseAction action = CloseAction::Hide;
    if (OnClose) {
        application_.Dispatch([&] { OnClose(*this, action); });
    }
    if (action == CloseAction::None) {
        return;
    }
    if (application_.MainForm() == this) {
        application_.Terminate();
    } else {
        Hide();
    }
}

void Form::CloseRequested() {
    Close();
}

void Form::SetColor(Color color) {
    color_ = color;
    if (window_) {
        window_->SetColor(color_);
    }
}

void Form::SetDoubleBuffered(bool on) {
    doubleBuffered_ = on;
    if (window_) {
        window_->SetDoubleBuffered(on);
    }
}

void Form::SetAlphaBlend(bool on) {
    alphaBlend_ = on;
    ShowAlphaBlend();
}

void Form::SetAlphaBlendValue(std::uint8_t value) {
    alphaBlendValue_ = value;
    ShowAlphaBlend();
}

// A translucent window would blend the user's contrast colours with what lies behind.
void Form::ShowAlphaBlend() {
    if (window_) {
        window_->SetAlphaBlend(alphaBlend_ && !contrast_.On, alphaBlendValue_);
    }
}

GraphicControl* Form::ControlAt(Point at) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(at)) {
            return *it;
        }
    }
    return nullptr;
}

void Form::InsertControl(GraphicControl& control) {
    controls_.push_back(&control);
}

void Form::RemoveControl(GraphicControl& control) {
    pointer_.Forget(control);
    std::erase(controls_, &control);
}

void Form::InsertChild(ChildControl& child) {
    children_.push_back(&child);
    ChildShown(child);
}

void Form::ChildShown(ChildControl& child) {
    if (window_ && child.Visible()) {
        child.CreateNative(*window_);
    }
}

void Form::RemoveChild(ChildControl& child) {
    std::erase(children_, &child);
    if (pointerOnChild_ == &child) {
        pointerOnChild_ = nullptr;
    }
}

void Form::FocusWindow() {
    if (window_) {
        window_->Focus();
    }
}

void Form::Activate() {
    if (window_) {
        application_.GetPlatform().SetForegroundWindow(window_->Handle());
        window_->Focus();
    }
}

ChildControl* Form::FocusedChild() const {
    for (ChildControl* child : children_) {
        if (child->Focused()) {
            return child;
        }
    }
    return nullptr;
}

void Form::InvalidateRect(const Rect& area) {
    const Rect visible = area.Intersect(ClientRect());
    if (window_ && !visible.Empty()) {
        window_->Invalidate(visible);
    }
}

void Form::PaintControlNow(GraphicControl& control) {
    const Rect area = control.BoundsRect().Intersect(ClientRect());
    if (!window_ || !visible_ || area.Empty()) {
        return;
    }
    window_->PaintNow(area, [&](PaintDevice& device) {
        device.SetClip(area);
        control.PaintOn(device);
    });
}

Size Form::TextExtent(const Font& font, const std::wstring& text) const {
    return window_ ? window_->TextExtent(font, text) : Size{};
}

void Form::PaintArea(PaintDevice& device, const Rect& area) {
    device.SetClip(area);
    device.FillRect(area, color_);
    for (GraphicControl* control : controls_) {
        const Rect clip = control->BoundsRect().Intersect(area);
        if (control->Visible() && !clip.Empty()) {
            device.SetClip(clip);
            control->PaintOn(device);
        }
    }
}

void Form::CapturePointer(bool on) {
    if (window_) {
        window_->CapturePointer(on);
    }
}

void Form::PointerOnSurface(bool on) {
    const bool wasOver = PointerOver();
    pointerOnSurface_ = on;
    ShowPointerOver(wasOver);
}

void Form::PointerOnChild(ChildControl& child, bool on) {
    const bool wasOver = PointerOver();
    if (on) {
        pointerOnChild_ = &child;
    } else if (pointerOnChild_ == &child) {
        pointerOnChild_ = nullptr;
    }
    ShowPointerOver(wasOver);
}

void Form::ShowPointerOver(bool wasOver) {
    if (PointerOver() != wasOver) {
        Fire(PointerOver() ? OnWindowEnter : OnWindowLeave);
    }
}

void Form::MouseEnter() {
    Fire(OnMouseEnter);
}

void Form::MouseLeave() {
    Fire(OnMouseLeave);
}

void Form::MouseMove(ShiftState shift, Point at) {
    if (OnMouseMove) {
        application_.Dispatch([&] { OnMouseMove(*this, shift, at.X, at.Y); });
    }
}

void Form::PointerMoved(Point at, ShiftState shift) {
    pointer_.Moved(at, shift);
}

void Form::ButtonPressed(MouseButton button, ShiftState shift, Point at) {
    pointer_.Pressed(button, shift, at);
}

void Form::ButtonReleased(MouseButton button, ShiftState shift, Point at) {
    pointer_.Released(button, shift, at);
}

void Form::PointerLeft() {
    pointer_.Left();
}

Cursor Form::CursorAt(Point at) {
    const GraphicControl* control = ControlAt(at);
    return control && control->Enabled() ? control->Cursor : Cursor::Arrow;
}

void Form::CaptureLost(std::optional<Point> pointer) {
    pointer_.CaptureLost(pointer);
}

void Form::KeyPressed(Key key, ShiftState shift) {
    if (OnKeyDown) {
        application_.Dispatch([&] { OnKeyDown(*this, key, shift); });
    }
}

void Form::FocusLost() {
    Fire(OnFocusLost);
}

void Form::NotifyAccessible(AccessibleChange change, int index) {
    if (window_) {
        window_->NotifyAccessible(change, index);
    }
}

std::vector<AccessibleElement> Form::ElementsRequested() {
    return AccessibleElements();
}

// Runs as a handler does, so that a failure of the action is reported as any other.
void Form::DefaultActionRequested(int index) {
    application_.Dispatch([&] { DoDefaultAction(index); });
}

void Form::Popup(PopupMenu& menu, Point at) {
    if (window_ && !openMenu_ && menu.Count() > 0) {
        openMenu_ = &menu;
        window_->ShowMenu(menu.Entries(), at);
    }
}

// The menu may have changed while it was open: only a live, enabled item runs.
void Form::MenuClosed(std::optional<int> chosen) {
    PopupMenu* menu = std::exchange(openMenu_, nullptr);
    if (!menu) {
        return;
    }
    if (menu->OnClose) {
        application_.Dispatch([&] { menu->OnClose(*menu); });
    }
    if (!chosen || *chosen < 0 || *chosen >= menu->Count()) {
        return;
    }
    MenuItem& item = menu->Items(*chosen);
    if (item.Enabled && item.OnClick) {
        application_.Dispatch([&] { item.OnClick(item); });
    }
}

void Form::HotKeyPressed(int id) {
    if (OnHotKey) {
        application_.Dispatch([&] { OnHotKey(*this, id); });
    }
}

void Form::SessionResumed() {
    Fire(OnSessionResumed);
}

void Form::ResumedByUser() {
    Fire(OnUserResumed);
}

void Form::DisplayChanged() {
    Fire(OnDisplayChanged);
}

// The system sends this for every change of a system colour or setting:
// only a change of what we paint with counts.
void Form::SystemColorsChanged() {
    const ContrastTheme now = application_.GetPlatform().Contrast();
    if (now == contrast_) {
        return;
    }
    contrast_ = now;
    ShowAlphaBlend();
    Fire(OnContrastChanged);
    InvalidateRect(ClientRect());
}

void Form::DpiChanged(int dpi, const Bounds& suggested) {
    const toolkit::Scale scale(dpi);
    SetBounds(suggested);
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    for (ChildControl* child : children_) {
        child->ScaleChanged();
    }
    Fire(OnScaleChanged);
    if (window_) {
        window_->Invalidate(ClientRect());
    }
}

void Form::SessionEnding() {
    Fire(OnSessionEnding);
}

void Form::Fire(const NotifyEvent& event) {
    if (event) {
        application_.Dispatch([&] { event(*this); });
    }
}

} // namespace toolkit
