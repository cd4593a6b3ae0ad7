#include "toolkit/GraphicControl.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace toolkit {

GraphicControl::GraphicControl() = default;

GraphicControl::~GraphicControl() {
    SetParent(nullptr);
}

void GraphicControl::SetParent(Form* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_) {
        parent_->InvalidateRect(BoundsRect());
        parent_->RemoveControl(*this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(*this);
        Invalidate();
    }
}

Rect GraphicControl::BoundsRect() const {
    return {bounds_.Left, bounds_.Top, bounds_.Left + bounds_.Width, bounds_.Top + bounds_.Height};
}

void GraphicControl::SetBounds(const Bounds& bounds) {
    if (bounds == bounds_) {
        return;
    }
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void GraphicControl::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    if (parent_) {
        parent_->InvalidateRect(BoundsRect());
    }
}

void GraphicControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Invalidate();
}

Color GraphicControl::GetColor() const {
    return parentColor_ && parent_ ? parent_->GetColor() : color_;
}

void GraphicControl::SetColor(Color color) {
    color_ = color;
    parentColor_ = false;
    Invalidate();
}

void GraphicControl::Invalidate() {
    if (parent_ && visible_) {
        parent_->InvalidateRect(BoundsRect());
    }
}

void GraphicControl::PaintNow() {
    if (parent_) {
        parent_->PaintControlNow(*this);
    }
}

void GraphicControl::PaintOn(PaintDevice& device) {
    toolkit::Canvas canvas(device, {bounds_.Left, bounds_.Top});
    canvas.Font = Font;
    if (parent_) {
        canvas.Font.Height = parent_->GetScale().Scaled(Font.Height);
    }
    canvas_ = &canvas;
    Paint();
    canvas_ = nullptr;
}

void GraphicControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseDown) {
        Fire([&] { OnMouseDown(*this, button, shift, x, y); });
    }
}

void GraphicControl::MouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove) {
        Fire([&] { OnMouseMove(*this, shift, x, y); });
    }
}

void GraphicControl::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseUp) {
        Fire([&] { OnMouseUp(*this, button, shift, x, y); });
    }
}

void GraphicControl::Click() {
    if (OnClick) {
        Fire([&] { OnClick(*this); });
    }
}

void GraphicControl::MouseEnter() {
    if (OnMouseEnter) {
        Fire([&] { OnMouseEnter(*this); });
    }
}

void GraphicControl::MouseLeave() {
    if (OnMouseLeave) {
        Fire([&] { OnMouseLeave(*this); });
    }
}

void GraphicControl::Fire(HandlerRef handler) {
    if (parent_) {
        parent_->GetApplication().Dispatch(handler);
    } else {
        handler();
    }
}

} // namespace toolkit
