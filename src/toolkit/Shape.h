#pragma once

#include "toolkit/GraphicControl.h"

namespace toolkit {

// A windowless filled rectangle without outline, in the control's colour.
class Shape : public GraphicControl {
public:
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;

protected:
    void Paint() override;
    void MouseEnter() override;
    void MouseLeave() override;
};

} // namespace toolkit
