#pragma once

#include "toolkit/GraphicControl.h"

namespace toolkit {

// A windowless filled rectangle without outline, in the control's colour.
class Shape : public GraphicControl {
protected:
    void Paint() override;
};

} // namespace toolkit
