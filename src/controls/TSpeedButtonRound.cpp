#include "controls/TSpeedButtonRound.h"

#include <cmath>
#include <cstdlib>

#include "toolkit/Form.h"

using toolkit::MouseButton;
using toolkit::ShiftState;
using toolkit::TAlignment;

TSpeedButtonRound::TSpeedButtonRound() {
    SetBounds({0, 0, 100, 24});
}

bool TSpeedButtonRound::HitTest(int X, int Y) const {
    // The round area of the two sizes the button was drawn for; every other
    // size counts everywhere as on the button.
    const auto within = [&](int cx, int cy, int radius) {
        // In double: a captured pointer can be far outside, where int squares overflow.
        const double dx = double(cx) - X;
        const double dy = double(cy) - Y;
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

void TSpeedButtonRound::Repaint() {
    if (FTransparent) {
        Invalidate();
    } else {
        PaintNow();
    }
}

void TSpeedButtonRound::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    Repaint();
}

void TSpeedButtonRound::SetCaption(const std::wstring& Value) {
    FCaption = Value;
    Repaint();
}

void TSpeedButtonRound::SetFlat(bool Value) {
    FFlat = Value;
    Repaint();
}

void TSpeedButtonRound::SetGroupIndex(int Value) {
    FGroupIndex = Value;
    Repaint();
}

void TSpeedButtonRound::SetLayout(TSpeedButtonLayout Value) {
    FLayout = Value;
    Repaint();
}

void TSpeedButtonRound::SetLightColor(Color Value) {
    FLightColor = Value;
    Repaint();
}

void TSpeedButtonRound::SetNumGlyphs(int Value) {
    FNumGlyphs = Value;
    Repaint();
}

void TSpeedButtonRound::SetShadowColor(Color Value) {
    FShadowColor = Value;
    Repaint();
}

void TSpeedButtonRound::SetTransparent(bool Value) {
    FTransparent = Value;
    if (Value) {
        Invalidate();
    } else {
        PaintNow();
    }
}

void TSpeedButtonRound::SetGlyph(const toolkit::Bitmap& Value) {
    FGlyph = Value;
    FNumGlyphs = Value.Height() != 0 ? Value.Width() / Value.Height() : 0;
    Repaint();
}

void TSpeedButtonRound::SetDown(bool Value) {
    // A sibling being released releases its own siblings, this one included;
    // while this one is changing that must not start it over, or two buttons
    // of a group that are both down would release each other for ever.
    if (Value == FDown || changingDown_) {
        return;
    }
    changingDown_ = true;
    if (FGroupIndex != 0 && Parent()) {
        toolkit::Form& parent = *Parent();
        for (int i = 0; i < parent.ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TSpeedButtonRound*>(parent.Controls(i));
            if (sibling && sibling != this && sibling->FGroupIndex == FGroupIndex) {
                sibling->SetDown(false);
            }
        }
    }
    changingDown_ = false;
    FDown = Value;
    Repaint();
}

void TSpeedButtonRound::MouseEnter() {
    if (OnMouseEnter) {
        Fire([&] { OnMouseEnter(*this); });
    }
}

void TSpeedButtonRound::MouseMove(ShiftState Shift, int X, int Y) {
    GraphicControl::MouseMove(Shift, X, Y);
    bCursorOnButton = HitTest(X, Y);
    if (FDown) {
        if (!HitTest(X, Y)) {
            FDown = false; // without the group logic: the pointer slid off
            PaintNow();
        }
    } else if (oldon != bCursorOnButton || olddown != FDown) {
        PaintNow();
    }
}

void TSpeedButtonRound::MouseDown(MouseButton Button, ShiftState Shift, int X, int Y) {
    if (HitTest(X, Y)) {
        GraphicControl::MouseDown(Button, Shift, X, Y);
    }
    if (FGroupIndex == 0 || !FDown) {
        SetDown(true);
    } else if (FAllowAllUp) {
        SetDown(false);
    }
}

void TSpeedButtonRound::MouseUp(MouseButton Button, ShiftState Shift, int X, int Y) {
    GraphicControl::MouseUp(Button, Shift, X, Y);
    if (FGroupIndex == 0) {
        SetDown(false);
    }
}

void TSpeedButtonRound::MouseLeave() {
    bCursorOnButton = false;
    if (FTransparent) {
        PaintNow();
        Invalidate();
    } else if (FFlat) {
        PaintNow();
    }
    if (OnMouseExit) {
        Fire([&] { OnMouseExit(*this); });
    }
}

void TSpeedButtonRound::Paint() {
    if (!Visible()) {
        return;
    }
    toolkit::Canvas& canvas = GetCanvas();
    const int W = Width();
    const int H = Height();

    if (FTransparent) {
        canvas.Brush.Style = toolkit::BrushStyle::Clear;
    } else {
        canvas.Brush.Style = toolkit::BrushStyle::Solid;
        canvas.Brush.Color = GetColor();
        canvas.Rectangle(-1, -1, W + 1, H + 1);
    }

    if (Enabled() && !FFlat) {
        canvas.Pen.Color = FDown ? FShadowColor : FLightColor;
        canvas.MoveTo(0, H - 1);
        canvas.LineTo(0, 0);
        canvas.LineTo(W - 1, 0);
        canvas.Pen.Color = FDown ? FLightColor : FShadowColor;
        canvas.LineTo(W - 1, H - 1);
        canvas.LineTo(0, H - 1);
    }

    canvas.Font = Font;
    const int tw = canvas.TextExtent(FCaption).Width;

    const int gh = FGlyph.Height();
    const int cw = FNumGlyphs != 0 ? FGlyph.Width() / FNumGlyphs : 0;
    const int gy = (H - gh) / 2;

    int cell = 0;
    if (bCursorOnButton) {
        cell = FDown ? 2 : 1;
    }
    if (!Enabled()) {
        bCursorOnButton = false;
        cell = 3;
    }
    // A strip with fewer cells than the state needs shows its normal cell.
    if (cell >= FNumGlyphs) {
        cell = 0;
    }
    const int srcX = cell * cw;

    int X = 0;
    switch (FLayout) {
    case TSpeedButtonLayout::blGlyphLeft:
        X = FAlignment == TAlignment::taLeftJustify    ? 5
            : FAlignment == TAlignment::taRightJustify ? W - 7 - tw - cw
                                                       : (W - tw - cw) / 2 - 1;
        break;
    case TSpeedButtonLayout::blGlyphRight:
        X = FAlignment == TAlignment::taLeftJustify    ? tw + 7
            : FAlignment == TAlignment::taRightJustify ? W - 5 - cw
                                                       : (W - tw - cw) / 2 + tw + 1;
        break;
    case TSpeedButtonLayout::blcenter:
        X = FAlignment == TAlignment::taLeftJustify    ? 5
            : FAlignment == TAlignment::taRightJustify ? W - 7 - tw - cw
                                                       : (W - tw - cw) / 2 + 1;
        break;
    }

    DrawGlyphCell(X, gy, srcX, cw);
    oldon = bCursorOnButton;
    olddown = FDown;
}

void TSpeedButtonRound::DrawGlyphCell(int X, int Y, int SrcX, int CellWidth) {
    if (CellWidth > 0 && FGlyph.Height() > 0) {
        GetCanvas().Draw(X, Y, FGlyph.Section(SrcX, 0, CellWidth, FGlyph.Height()));
    }
}
