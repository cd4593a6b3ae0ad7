#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/WindowId.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ChildControl.h"
#include "toolkit/Component.h"
#include "toolkit/ContrastTheme.h"
#include "toolkit/CreateParams.h"
#include "toolkit/Geometry.h"
#include "toolkit/Key.h"
#include "toolkit/Mouse.h"
#include "toolkit/Platform.h"
#include "toolkit/PointerDispatch.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Scale.h"

namespace toolkit {

class Application;
class GraphicControl;

enum class CloseAction { None, Hide };
using CloseEvent = std::function<void(Component& sender, CloseAction& action)>;
using HotKeyEvent = std::function<void(Component& sender, int id)>;

// A top-level window. A derived form sets its design properties in its
// constructor; the window exists from Create on, hidden until shown.
class Form : public Component, private WindowEvents {
public:
    explicit Form(Application& application);
    ~Form() override;

    std::wstring Caption;

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetBounds(const Bounds& bounds);
    Rect ClientRect() const { return {0, 0, bounds_.Width, bounds_.Height}; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void BringToFront();
    // Paints what waits to be painted now, before any work waiting for the main thread.
    void Update();
    // A close request: OnClose decides; closing the main form ends the program.
    void Close();

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool on);
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on);
    std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(std::uint8_t value);
    // Both at once: the value first, so that blending never shows a stale one.
    void SetAlphaBlend(bool on, std::uint8_t value) {
        SetAlphaBlendValue(value);
        SetAlphaBlend(on);
    }
    // High contrast as last read from the system. While it is on the window
    // is opaque whatever alpha blending is asked for; the request is kept for
    // when it ends.
    const ContrastTheme& Contrast() const { return contrast_; }

    WindowId Handle() const;
    // The scale of the monitor the window is on; sizes at 96 DPI until it exists.
    toolkit::Scale GetScale() const { return scale_; }
    // The size the text takes in the font, whose height is already scaled; none before
    // the window is made.
    Size TextExtent(const Font& font, const std::wstring& text) const;
    Application& GetApplication() const { return application_; }

    // The windowless controls on the form, bottom first.
    int ControlCount() const { return int(controls_.size()); }
    GraphicControl* Controls(int index) const { return controls_.at(index); }
    // The topmost visible control at a point of the client area, or null.
    GraphicControl* ControlAt(Point at) const;

    // Opens the pop-up menu at a point of the client area; a choice runs its
    // item's OnClick once the menu has closed. One menu at a time.
    void Popup(PopupMenu& menu, Point at);
    bool MenuOpen() const { return openMenu_ != nullptr; }

    // Takes the keyboard focus from the child controls onto the window itself.
    void FocusWindow();
    // Makes the window the one the user's keys go to, with the focus on itself.
    void Activate();
    // The child control with the keyboard focus, or null.
    ChildControl* FocusedChild() const;

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnHide;
    CloseEvent OnClose;
    NotifyEvent OnDestroy;
    // The pointer over the form's own surface, not over one of its controls.
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    MouseMoveEvent OnMouseMove;
    // The pointer came over the window at all (its surface, a windowless control
    // or a child control), or left it altogether. Moving between the window's
    // parts is neither; a press held on a control keeps the pointer the window's
    // until its release, and hiding the window ends it.
    NotifyEvent OnWindowEnter;
    NotifyEvent OnWindowLeave;
    bool PointerOver() const { return pointerOnSurface_ || pointerOnChild_; }
    // Tab, Escape and Ctrl+PageUp / PageDown from anywhere in the window, and any key while the
    // window itself has the focus.
    KeyEvent OnKeyDown;
    // The window itself lost the keyboard focus.
    NotifyEvent OnFocusLost;
    HotKeyEvent OnHotKey;
    // Resume from stand-by or hibernation, or the session unlocked; only for a
    // form whose CreateParams ask for SessionNotifications.
    NotifyEvent OnSessionResumed;
    // After OnSessionResumed, when a person brought the machine back; only for
    // a form whose CreateParams ask for SessionNotifications.
    NotifyEvent OnUserResumed;
    // The monitors, their resolution or a work area changed.
    NotifyEvent OnDisplayChanged;
    // High contrast was switched on or off, or its colours changed; the window
    // is painted again once the handler has set its colours.
    NotifyEvent OnContrastChanged;
    // The form's scale is set: once its window is made, before OnCreate, and again
    // whenever its DPI changes, the window then already at the place the system
    // suggested. The form lays itself out at the scale.
    NotifyEvent OnScaleChanged;
    // The session ends; the process may be ended once the handler returns, so
    // it does only what must not be lost, and quickly.
    NotifyEvent OnSessionEnding;

    // The windowless controls a screen reader is told of, in reading order; a
    // form with controls that act or hold a state describes them.
    virtual std::vector<AccessibleElement> AccessibleElements() const { return {}; }
    // A screen reader runs the default action of an element, by its index.
    virtual void DoDefaultAction(int /*index*/) {}
    // Tells screen readers that an element changed.
    void NotifyAccessible(AccessibleChange change, int index);

    // Called by the application object: makes the window, then runs OnCreate.
    void Create();
    // Called by the application object: hides a visible form, runs OnDestroy
    // and destroys the window.
    void Destroy();

protected:
    // The parameters the window is created with; a form may add to them.
    virtual void CreateParams(toolkit::CreateParams& params);

private:
    friend class GraphicControl;
    friend class PointerDispatch;
    friend class ChildControl;

    void InsertControl(GraphicControl& control);
    void RemoveControl(GraphicControl& control);
    void InsertChild(ChildControl& child);
    void RemoveChild(ChildControl& child);
    // Makes the window of a visible child that has none yet.
    void ChildShown(ChildControl& child);
    void InvalidateRect(const Rect& area);
    void PaintControlNow(GraphicControl& control);
    void CapturePointer(bool on);
    // What the pointer dispatch and the child controls say of the pointer.
    void PointerOnSurface(bool on);
    void PointerOnChild(ChildControl& child, bool on);
    void ShowPointerOver(bool wasOver);
    void MouseEnter();
    void MouseLeave();
    void MouseMove(ShiftState shift, Point at);

    void CloseRequested() override;
    void PaintArea(PaintDevice& device, const Rect& area) override;
    void PointerMoved(Point at, ShiftState shift) override;
    void ButtonPressed(MouseButton button, ShiftState shift, Point at) override;
    void ButtonReleased(MouseButton button, ShiftState shift, Point at) override;
    void PointerLeft() override;
    Cursor CursorAt(Point at) override;
    void CaptureLost(std::optional<Point> pointer) override;
    void KeyPressed(Key key, ShiftState shift) override;
    void FocusLost() override;
    void HotKeyPressed(int id) override;
    void SessionResumed() override;
    void ResumedByUser() override;
    void DisplayChanged() override;
    void SystemColorsChanged() override;
    void DpiChanged(int dpi, const Bounds& suggested) override;
    void SessionEnding() override;
    std::vector<AccessibleElement> ElementsRequested() override;
    void DefaultActionRequested(int index) override;
    void MenuClosed(std::optional<int> chosen) override;
    void Fire(const NotifyEvent& event);
    void ShowAlphaBlend();

    Application& application_;
    std::unique_ptr<NativeWindow> window_;
    toolkit::Scale scale_;
    Bounds bounds_{0, 0, 320, 240};
    bool visible_ = false;
    Color color_ = Rgb(240, 240, 240);
    bool doubleBuffered_ = false;
    bool alphaBlend_ = false;
    std::uint8_t alphaBlendValue_ = 255;
    ContrastTheme contrast_;
    std::vector<GraphicControl*> controls_;
    std::vector<ChildControl*> children_;
    PointerDispatch pointer_{*this};
    bool pointerOnSurface_ = false;
    // The child control the pointer was last reported over: a late leave of
    // another one does not take the pointer from it.
    ChildControl* pointerOnChild_ = nullptr;
    PopupMenu* openMenu_ = nullptr;
};

} // namespace toolkit
