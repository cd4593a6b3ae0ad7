#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Alignment.h"
#include "toolkit/Bitmap.h"
#include "toolkit/GraphicControl.h"

enum class TSpeedButtonLayout { blGlyphLeft, blGlyphRight, blcenter };

// A round, four-state glyph button. The glyph is a strip of cells side by side:
// 0 normal, 1 pointer over it, 2 pressed with the pointer over it, 3 disabled.
// It can be pressed like a radio button within a group of its parent, tests the
// pointer against a round area at widths 60 and 50, and reports the pointer
// entering and leaving it.
class TSpeedButtonRound : public toolkit::GraphicControl {
public:
    TSpeedButtonRound();

    toolkit::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(toolkit::TAlignment Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    const toolkit::Bitmap& Glyph() const { return FGlyph; }
    // Copies the bitmap; square cells set the cell count by themselves.
    void SetGlyph(const toolkit::Bitmap& Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    TSpeedButtonLayout Layout() const { return FLayout; }
    void SetLayout(TSpeedButtonLayout Value);
    Color LightColor() const { return FLightColor; }
    void SetLightColor(Color Value);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    Color ShadowColor() const { return FShadowColor; }
    void SetShadowColor(Color Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    toolkit::NotifyEvent OnMouseEnter;
    toolkit::NotifyEvent OnMouseExit;

protected:
    void Paint() override;
    void MouseDown(toolkit::MouseButton Button, toolkit::ShiftState Shift, int X, int Y) override;
    void MouseUp(toolkit::MouseButton Button, toolkit::ShiftState Shift, int X, int Y) override;
    void MouseMove(toolkit::ShiftState Shift, int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    bool HitTest(int X, int Y) const;
    void Repaint();
    void DrawGlyphCell(int X, int Y, int SrcX, int CellWidth);

    toolkit::TAlignment FAlignment = toolkit::TAlignment::taLeftJustify;
    bool FAllowAllUp = false;
    std::wstring FCaption;
    bool FDown = false;
    bool changingDown_ = false;
    bool FFlat = false;
    toolkit::Bitmap FGlyph;
    int FGroupIndex = 0;
    TSpeedButtonLayout FLayout = TSpeedButtonLayout::blGlyphLeft;
    Color FLightColor = Rgb(255, 255, 255);
    int FNumGlyphs = 0;
    Color FShadowColor = Rgb(0, 0, 0);
    bool FTransparent = false;
    bool bCursorOnButton = false;
    bool oldon = false;
    bool olddown = false;
};
