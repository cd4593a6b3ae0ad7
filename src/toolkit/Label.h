#pragma once

#include <string>

#include "toolkit/GraphicControl.h"
#include "toolkit/HorizontalAlignment.h"

namespace toolkit {

// One line of text in a windowless control of fixed size, in the control's
// font, placed left, right or centred within its bounds. Transparent, it shows
// the parent's pixels around the text; else it fills its area with its colour.
class Label : public GraphicControl {
public:
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption);
    HorizontalAlignment Alignment() const { return alignment_; }
    void SetAlignment(HorizontalAlignment alignment);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // The size the caption takes in the label's font at its form's scale; none before
    // the form has its window.
    Size TextExtent() const;

    Label* AsLabel() override { return this; }
    const Label* AsLabel() const override { return this; }

protected:
    void Paint() override;

private:
    std::wstring caption_;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;
    bool transparent_ = false;
};

// The place of a centred label whose text is wider than its designed place: as wide as the
// text, at most the room (0 to room) allows, about the same centre, moved inside the room.
Bounds CentredToFit(const Bounds& designed, int textWidth, int room);

} // namespace toolkit
