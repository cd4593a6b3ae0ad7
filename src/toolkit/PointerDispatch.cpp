#include "toolkit/PointerDispatch.h"

#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"

namespace toolkit {

Point PointerDispatch::Local(const GraphicControl& control, Point at) {
    return {at.X - control.Left(), at.Y - control.Top()};
}

PointerDispatch::Place PointerDispatch::PlaceAt(Point at) const {
    if (!form_.ClientRect().Contains(at)) {
        return {};
    }
    return {true, form_.ControlAt(at)};
}

void PointerDispatch::MoveTo(Place place) {
    if (place == hover_) {
        return;
    }
    const Place old = hover_;
    hover_ = place;
    Leave(old);
    Enter(place);
}

void PointerDispatch::Enter(const Place& place) {
    if (place.Control) {
        place.Control->MouseEnter();
    } else if (place.Inside) {
        form_.MouseEnter();
    }
}

void PointerDispatch::Leave(const Place& place) {
    if (place.Control) {
        place.Control->MouseLeave();
    } else if (place.Inside) {
        form_.MouseLeave();
    }
}

void PointerDispatch::Moved(Point at, ShiftState shift) {
    if (GraphicControl* captured = capture_) {
        // Only the captured control hears of the pointer crossing its edge.
        const bool over = captured->BoundsRect().Contains(at);
        if (over && hover_.Control != captured) {
            hover_ = {true, captured};
            captured->MouseEnter();
        } else if (!over && hover_.Control == captured) {
            hover_ = {};
            captured->MouseLeave();
        }
        if (capture_ == captured) {
            const Point local = Local(*captured, at);
            captured->MouseMove(shift, local.X, local.Y);
        }
        return;
    }
    ShowOnSurface(at);
    MoveTo(PlaceAt(at));
    if (hover_.Control && hover_.Control->Enabled()) {
        const Point local = Local(*hover_.Control, at);
        hover_.Control->MouseMove(shift, local.X, local.Y);
    } else if (hover_.Inside) {
        form_.MouseMove(shift, at);
    }
}

void PointerDispatch::Pressed(MouseButton button, ShiftState shift, Point at) {
    if (button == MouseButton::Left) {
        clicked_ = !Has(shift, ShiftState::Double);
    }
    if (GraphicControl* captured = capture_) {
        ++buttonsHeld_;
        const Point local = Local(*captured, at);
        captured->MouseDown(button, shift, local.X, local.Y);
        return;
    }
    ShowOnSurface(at);
    MoveTo(PlaceAt(at));
    GraphicControl* target = hover_.Control;
    if (!target || !target->Enabled()) {
        clicked_ = false;
        return;
    }
    capture_ = target;
    buttonsHeld_ = 1;
    form_.CapturePointer(true);
    const Point local = Local(*target, at);
    target->MouseDown(button, shift, local.X, local.Y);
}

void PointerDispatch::Released(MouseButton button, ShiftState shift, Point at) {
    const bool click = button == MouseButton::Left && clicked_;
    if (button == MouseButton::Left) {
        clicked_ = false;
    }
    GraphicControl* target = capture_;
    if (!target) {
        // A release without a press here, as after a press in another window.
        ShowOnSurface(at);
        MoveTo(PlaceAt(at));
        target = hover_.Control && hover_.Control->Enabled() ? hover_.Control : nullptr;
        if (target) {
            const Point local = Local(*target, at);
            target->MouseUp(button, shift, local.X, local.Y);
        }
        return;
    }
    const bool lastButton = --buttonsHeld_ <= 0;
    if (lastButton) {
        EndCapture();
    }
    releasing_ = target;
    const Point local = Local(*target, at);
    if (click && local.X >= 0 && local.Y >= 0 && local.X < target->Width() &&
        local.Y < target->Height()) {
        target->Click();
    }
    if (releasing_) {
        releasing_->MouseUp(button, shift, local.X, local.Y);
    }
    releasing_ = nullptr;
    if (lastButton && !capture_) {
        // Released outside, the press ends as a leave would: no leave follows.
        MoveTo(PlaceAt(at));
        ShowOnSurface(at);
    }
}

void PointerDispatch::Left() {
    if (!capture_) {
        MoveTo({});
        form_.PointerOnSurface(false);
    }
}

void PointerDispatch::CaptureLost(std::optional<Point> pointer) {
    GraphicControl* captured = capture_;
    if (!captured) {
        return;
    }
    capture_ = nullptr;
    buttonsHeld_ = 0;
    DropPress(*captured);
    MoveTo(pointer ? PlaceAt(*pointer) : Place{});
    form_.PointerOnSurface(pointer && form_.ClientRect().Contains(*pointer));
}

void PointerDispatch::WindowHidden() {
    if (GraphicControl* captured = capture_) {
        EndCapture();
        DropPress(*captured);
    }
    Left();
}

// As if the button came up away from the control: no click, but the control
// does not stay pressed.
void PointerDispatch::DropPress(GraphicControl& captured) {
    clicked_ = false;
    releasing_ = &captured;
    captured.MouseUp(MouseButton::Left, ShiftState::None, -1, -1);
    releasing_ = nullptr;
}

void PointerDispatch::ShowOnSurface(Point at) {
    form_.PointerOnSurface(form_.ClientRect().Contains(at));
}

void PointerDispatch::EndCapture() {
    capture_ = nullptr;
    buttonsHeld_ = 0;
    // Cleared first: releasing the capture reports its loss back to us.
    form_.CapturePointer(false);
}

void PointerDispatch::Forget(const GraphicControl& control) {
    if (hover_.Control == &control) {
        // Nothing under the pointer has been told of it: the next move enters afresh.
        hover_ = {};
    }
    if (releasing_ == &control) {
        releasing_ = nullptr;
    }
    if (capture_ == &control) {
        clicked_ = false;
        EndCapture();
    }
}

} // namespace toolkit
