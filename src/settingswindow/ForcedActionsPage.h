#pragma once

#include <array>

#include "session/ToolbarSession.h"
#include "settingswindow/OptionsPage.h"
#include "toolkit/MaskEdit.h"

namespace settingswindow {

// Which of Stand By and Hibernate the system allows; a wake-up field of an
// action it refuses stays disabled.
struct AllowedActions {
    bool StandBy = false;
    bool Hibernate = false;
};

// The "Forced Actions" page: the five force switches, the two wake-up switches
// and their delays as hours and minutes. The fields' texts go to the session's
// draft as they are typed.
class ForcedActionsPage : public OptionsPage {
public:
    ForcedActionsPage(toolkit::Form& window, session::ToolbarSession& session,
                      const toolkit::Bitmap& on, const toolkit::Bitmap& off,
                      AllowedActions allowed);

    toolkit::MaskEdit& StandByWakeField() { return standByWakeField_; }
    toolkit::MaskEdit& HibernateWakeField() { return hibernateWakeField_; }

    std::vector<FocusStop> FocusStops() override;

private:
    // Hours and minutes, with the system's time separator between them.
    toolkit::MaskEdit standByWakeField_;
    toolkit::MaskEdit hibernateWakeField_;
    std::array<toolkit::Label, 2> unitLabels_;
};

} // namespace settingswindow
