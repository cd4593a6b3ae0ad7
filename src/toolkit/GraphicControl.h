#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Canvas.h"
#include "toolkit/Component.h"
#include "toolkit/CreateParams.h"
#include "toolkit/Cursor.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"
#include "toolkit/HandlerRef.h"
#include "toolkit/Mouse.h"

namespace toolkit {

class Form;
class Label;

// A windowless control: it lives in its parent form's window, paints on a
// canvas there and gets the pointer events the form routes to it.
class GraphicControl : public Component {
public:
    GraphicControl();
    ~GraphicControl() override;

    Form* Parent() const { return parent_; }
    // Adds the control on top of the parent's others (or removes it, for null).
    void SetParent(Form* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);
    void SetLeft(int left) { SetBounds({left, bounds_.Top, bounds_.Width, bounds_.Height}); }
    void SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }
    // The control's area in its parent's pixels.
    Rect BoundsRect() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The parent's colour until a colour of its own is set.
    Color GetColor() const;
    void SetColor(Color color);

    // Its height is in units: the control draws it at its form's scale.
    toolkit::Font Font;
    std::wstring Hint;
    // Shown while the pointer rests over the control, if it is enabled.
    toolkit::Cursor Cursor = toolkit::Cursor::Arrow;

    NotifyEvent OnClick;
    MouseEvent OnMouseDown;
    MouseMoveEvent OnMouseMove;
    MouseEvent OnMouseUp;
    // The pointer entered or left the control's rectangle.
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;

    // Asks for the control's area to be painted again soon.
    void Invalidate();
    // Runs Paint now, on the control's canvas, if its window is on screen.
    void PaintNow();

    // The control as a label, or null. The Windows build carries no run-time type
    // information, so a form's controls say what they are.
    virtual Label* AsLabel() { return nullptr; }
    virtual const Label* AsLabel() const { return nullptr; }

protected:
    // The canvas, valid while Paint runs.
    toolkit::Canvas& GetCanvas() const { return *canvas_; }

    virtual void Paint() {}
    // The hooks below raise the matching events; an override calls them for that.
    virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseMove(ShiftState shift, int x, int y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void Click();
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Runs an event handler as the application runs every handler.
    void Fire(HandlerRef handler);

private:
    friend class Form;
    friend class PointerDispatch;

    void PaintOn(PaintDevice& device);

    Form* parent_ = nullptr;
    Bounds bounds_{0, 0, 0, 0};
    bool visible_ = true;
    bool enabled_ = true;
    bool parentColor_ = true;
    Color color_ = Rgb(240, 240, 240);
    toolkit::Canvas* canvas_ = nullptr;
};

} // namespace toolkit
