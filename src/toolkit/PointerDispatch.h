#pragma once

#include <optional>

#include "toolkit/Geometry.h"
#include "toolkit/Mouse.h"

namespace toolkit {

class Form;
class GraphicControl;

// Routes a form's pointer events among its windowless controls: the control
// under the pointer gets moves, presses and releases, and enter and leave
// notifications as the pointer crosses its rectangle (the form's own surface
// gets them too). A press captures the pointer for the control until the last
// button is released; a left press and release inside the control clicks it,
// before the release reaches the control, except after the second press of a
// double click, which is only a press. Disabled controls get enter and leave
// but no moves, presses or clicks. It also tells the form whether the pointer
// is over its surface at all: from the first event inside until a leave, or
// until the release outside that ends a press.
class PointerDispatch {
public:
    explicit PointerDispatch(Form& form) : form_(form) {}
    PointerDispatch(const PointerDispatch&) = delete;
    PointerDispatch& operator=(const PointerDispatch&) = delete;

    void Moved(Point at, ShiftState shift);
    void Pressed(MouseButton button, ShiftState shift, Point at);
    void Released(MouseButton button, ShiftState shift, Point at);
    // The pointer has left the window.
    void Left();
    // Something else took the pointer; `pointer` is where it is now, if over the window.
    void CaptureLost(std::optional<Point> pointer);
    // The window was hidden: a press ends unclicked, and the pointer is off it.
    void WindowHidden();
    // The control is leaving the form: nothing refers to it from now on.
    void Forget(const GraphicControl& control);

private:
    // Where the pointer is, as far as enter and leave notifications have told.
    struct Place {
        bool Inside = false;               // over the window at all
        GraphicControl* Control = nullptr; // null: the form's own surface
        bool operator==(const Place&) const = default;
    };

    Place PlaceAt(Point at) const;
    void MoveTo(Place place);
    void Enter(const Place& place);
    void Leave(const Place& place);
    void EndCapture();
    void DropPress(GraphicControl& captured);
    void ShowOnSurface(Point at);
    static Point Local(const GraphicControl& control, Point at);

    Form& form_;
    Place hover_;
    GraphicControl* capture_ = nullptr;
    int buttonsHeld_ = 0;
    bool clicked_ = false;
    // The control a release is being delivered to; cleared if a handler removes it.
    GraphicControl* releasing_ = nullptr;
};

} // namespace toolkit
