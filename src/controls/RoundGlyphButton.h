#pragma once

#include <string>

#include "base/Color.h"
#include "controls/GlyphCells.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/HorizontalAlignment.h"

namespace controls {

enum class GlyphPlacement { Left, Right, Center };

// A round, four-state glyph button. The glyph is a set of square cells, one a
// state: 0 normal, 1 pointer over it, 2 pressed with the pointer over it, 3 disabled.
// It can be pressed like a radio button within a group of its parent, tests the
// pointer against a round area at widths 60 and 50, and reports the pointer
// entering and leaving it.
class RoundGlyphButton : public toolkit::GraphicControl {
public:
    RoundGlyphButton();
    ~RoundGlyphButton() override;

    toolkit::HorizontalAlignment Alignment() const { return alignment_; }
    void SetAlignment(toolkit::HorizontalAlignment value);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& value);
    bool Down() const { return down_; }
    void SetDown(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    const GlyphCells& Glyph() const { return glyph_; }
    // Shares the cells; only those of the states shown are ever drawn.
    void SetGlyph(GlyphCells value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value);
    GlyphPlacement Layout() const { return layout_; }
    void SetLayout(GlyphPlacement value);
    Color LightColor() const { return lightColor_; }
    void SetLightColor(Color value);
    int CellCount() const { return glyph_.Count(); }
    Color ShadowColor() const { return shadowColor_; }
    void SetShadowColor(Color value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // The keyboard is on the button: a dotted mark inside its edge.
    bool Focused() const { return focused_; }
    void SetFocused(bool value);
    Color FocusColor() const { return focusColor_; }
    void SetFocusColor(Color value);

protected:
    void Paint() override;
    void MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y) override;
    void MouseUp(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y) override;
    void MouseMove(toolkit::ShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    bool HitTest(int x, int y) const;
    void Repaint();

    toolkit::HorizontalAlignment alignment_ = toolkit::HorizontalAlignment::Left;
    bool allowAllUp_ = false;
    std::wstring caption_;
    bool down_ = false;
    bool changingDown_ = false;
    bool flat_ = false;
    GlyphCells glyph_;
    int groupIndex_ = 0;
    GlyphPlacement layout_ = GlyphPlacement::Left;
    Color lightColor_ = Rgb(255, 255, 255);
    Color shadowColor_ = Rgb(0, 0, 0);
    bool transparent_ = false;
    bool focused_ = false;
    Color focusColor_ = Rgb(0, 51, 100); // the blue of the glyphs under the pointer
    bool pointerOver_ = false;
    bool wasPointerOver = false;
    bool wasDown = false;
};

} // namespace controls
