#include "controls/RoundGlyphButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/Form.h"

namespace controls {

using toolkit::HorizontalAlignment;
using toolkit::MouseButton;
using toolkit::ShiftState;

namespace {

// Every button there is, for finding the others of a group: the Windows build carries no
// run-time type information, so a parent's controls cannot be asked whether they are
// buttons. Buttons live on the main thread only.
std::vector<RoundGlyphButton*>& Buttons() {
    static std::vector<RoundGlyphButton*> buttons;
    return buttons;
}

} // namespace

RoundGlyphButton::RoundGlyphButton() {
    SetBounds({0, 0, 100, 24});
    Buttons().push_back(this);
}

RoundGlyphButton::~RoundGlyphButton() {
    std::erase(Buttons(), this);
}

bool RoundGlyphButton::HitTest(int x, int y) const {
    // The round area of the two sizes the button was drawn for; every other
    // size counts everywhere as on the button.
    const auto within = [&](int cx, int cy, int radius) {
        // In double: a captured pointer can be far outside, where int squares overflow.
        const double dx = double(cx) - x;
        const double dy = double(cy) - y;
        return std::lround(std::sqrt(dx * dx + dy * dy)) <= radius;
    };
    if (Width() == 60) {
        return within(30, 30, 25);
    }
    if (Width() == 50) {
        return within(26, 25, 21);
    }
    return true;
}

void RoundGlyphButton::SetFocused(bool value) {
    if (value != focused_) {
        focused_ = value;
        Invalidate();
    }
}

void RoundGlyphButton::SetFocusColor(Color value) {
    focusColor_ = value;
    Repaint();
}

void RoundGlyphButton::Repaint() {
    if (transparent_) {
        Invalidate();
    } else {
        PaintNow();
    }
}

void RoundGlyphButton::SetAlignment(HorizontalAlignment value) {
    alignment_ = value;
    Repaint();
}

void RoundGlyphButton::SetCaption(const std::wstring& value) {
    caption_ = value;
    Repaint();
}

void RoundGlyphButton::SetFlat(bool value) {
    flat_ = value;
    Repaint();
}

void RoundGlyphButton::SetGroupIndex(int value) {
    groupIndex_ = value;
    Repaint();
}

void RoundGlyphButton::SetLayout(GlyphPlacement value) {
    layout_ = value;
    Repaint();
}

void RoundGlyphButton::SetLightColor(Color value) {
    lightColor_ = value;
    Repaint();
}

void RoundGlyphButton::SetShadowColor(Color value) {
    shadowColor_ = value;
    Repaint();
}

void RoundGlyphButton::SetTransparent(bool value) {
    transparent_ = value;
    if (value) {
        Invalidate();
    } else {
        PaintNow();
    }
}

void RoundGlyphButton::SetGlyph(GlyphCells value) {
    glyph_ = std::move(value);
    Repaint();
}

void RoundGlyphButton::SetDown(bool value) {
    // A sibling being released releases its own siblings, this one included;
    // while this one is changing that must not start it over, or two buttons
    // of a group that are both down would release each other for ever.
    if (value == down_ || changingDown_) {
        return;
    }
    changingDown_ = true;
    if (groupIndex_ != 0 && Parent()) {
        for (RoundGlyphButton* sibling : Buttons()) {
            if (sibling != this && sibling->Parent() == Parent() &&
                sibling->groupIndex_ == groupIndex_) {
                sibling->SetDown(false);
            }
        }
    }
    changingDown_ = false;
    down_ = value;
    Repaint();
}

void RoundGlyphButton::MouseMove(ShiftState shift, int x, int y) {
    GraphicControl::MouseMove(shift, x, y);
    pointerOver_ = HitTest(x, y);
    if (down_) {
        if (!HitTest(x, y)) {
            down_ = false; // without the group logic: the pointer slid off
            PaintNow();
        }
    } else if (wasPointerOver != pointerOver_ || wasDown != down_) {
        PaintNow();
    }
}

void RoundGlyphButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (HitTest(x, y)) {
        GraphicControl::MouseDown(button, shift, x, y);
    }
    if (groupIndex_ == 0 || !down_) {
        SetDown(true);
    } else if (allowAllUp_) {
        SetDown(false);
    }
}

void RoundGlyphButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    GraphicControl::MouseUp(button, shift, x, y);
    if (groupIndex_ == 0) {
        SetDown(false);
    }
}

void RoundGlyphButton::MouseLeave() {
    pointerOver_ = false;
    if (transparent_) {
        PaintNow();
        Invalidate();
    } else if (flat_) {
        PaintNow();
    }
    GraphicControl::MouseLeave();
}

void RoundGlyphButton::Paint() {
    if (!Visible()) {
        return;
    }
    toolkit::Canvas& canvas = GetCanvas();
    const int W = Width();
    const int H = Height();

    if (transparent_) {
        canvas.Brush.Style = toolkit::BrushStyle::Clear;
    } else {
        canvas.Brush.Style = toolkit::BrushStyle::Solid;
        canvas.Brush.Color = GetColor();
        canvas.Rectangle(-1, -1, W + 1, H + 1);
    }

    if (Enabled() && !flat_) {
        canvas.Pen.Color = down_ ? shadowColor_ : lightColor_;
        canvas.MoveTo(0, H - 1);
        canvas.LineTo(0, 0);
        canvas.LineTo(W - 1, 0);
        canvas.Pen.Color = down_ ? lightColor_ : shadowColor_;
        canvas.LineTo(W - 1, H - 1);
        canvas.LineTo(0, H - 1);
    }

    const int tw = canvas.TextExtent(caption_).Width;

    const int cw = glyph_.Side();
    const int gy = (H - cw) / 2;

    int cell = 0;
    if (pointerOver_) {
        cell = down_ ? 2 : 1;
    }
    if (!Enabled()) {
        pointerOver_ = false;
        cell = 3;
    }
    // A glyph with fewer cells than the state needs shows its normal cell.
    if (cell >= glyph_.Count()) {
        cell = 0;
    }

    int x = 0;
    switch (layout_) {
    case GlyphPlacement::Left:
        x = alignment_ == HorizontalAlignment::Left    ? 5
            : alignment_ == HorizontalAlignment::Right ? W - 7 - tw - cw
                                                       : (W - tw - cw) / 2 - 1;
        break;
    case GlyphPlacement::Right:
        x = alignment_ == HorizontalAlignment::Left    ? tw + 7
            : alignment_ == HorizontalAlignment::Right ? W - 5 - cw
                                                       : (W - tw - cw) / 2 + tw + 1;
        break;
    case GlyphPlacement::Center:
        x = alignment_ == HorizontalAlignment::Left    ? 5
            : alignment_ == HorizontalAlignment::Right ? W - 7 - tw - cw
                                                       : (W - tw - cw) / 2 + 1;
        break;
    }

    if (cell < glyph_.Count() && cw > 0) {
        canvas.Draw(x, gy, glyph_.Cell(cell));
    }
    if (focused_) {
        canvas.Pen.Color = focusColor_;
        canvas.FocusMark(1, 1, W - 1, H - 1);
    }
    wasPointerOver = pointerOver_;
    wasDown = down_;
}

} // namespace controls
