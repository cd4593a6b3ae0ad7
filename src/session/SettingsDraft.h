#pragma once

#include <string>

#include "settings/Settings.h"

namespace session {

// The settings window's three fields as the user has typed them: stored into
// the options only when the window hides, but the Stand By and Hibernate
// commands read the wake-up delays from here at the moment they run.
struct SettingsDraft {
    std::wstring StandByWakeText;
    std::wstring HibernateWakeText;
    std::wstring OpacityText;

    // The fields as the stored options fill them, the wake-up delays with the
    // system's time separator.
    static SettingsDraft Of(const settings::Settings& options, wchar_t timeSeparator);
    // The draft read into the options' delays and opacity percent.
    void StoreInto(settings::Settings& options) const;
};

} // namespace session
