#pragma once

#include "session/ToolbarSession.h"
#include "settingswindow/OptionsPage.h"
#include "toolkit/Edit.h"

namespace settingswindow {

// The "Other Options" page: opacity in percent with its switch, Auto Run,
// Auto Hide, Show Hints and Tray Icon. The opacity text goes to the session's
// draft as it is typed.
class OtherOptionsPage : public OptionsPage {
public:
    OtherOptionsPage(toolkit::Form& window, session::ToolbarSession& session,
                     const toolkit::Bitmap& on, const toolkit::Bitmap& off);

    toolkit::Edit& OpacityField() { return opacityField_; }

    std::vector<FocusStop> FocusStops() override;

private:
    toolkit::Edit opacityField_;
    toolkit::Label percentLabel_;
};

} // namespace settingswindow
