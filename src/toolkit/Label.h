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

protected:
    void Paint() override;

private:
    std::wstring caption_;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;
    bool transparent_ = false;
};

} // namespace toolkit
