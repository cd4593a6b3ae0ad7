#pragma once

#include <cstdint>

namespace settings {

// The fifteen user options, with their defaults.
struct Settings {
    bool WakeFromStandBy = false;
    bool WakeFromHibernate = false;
    bool ForceStandBy = false;
    bool ForceHibernate = false;
    std::int32_t StandByWakeDelay = 0;   // seconds
    std::int32_t HibernateWakeDelay = 0; // seconds
    bool ForceLogOff = false;
    bool ForceRestart = false;
    bool ForceShutDown = false;
    bool AutoRun = true;
    bool AutoHide = true;
    bool ShowHints = true;
    bool ShowTrayIcon = true;
    std::uint8_t OpacityPercent = 90; // valid 1 to 100, clamped when applied
    bool OpacityEnabled = true;

    bool operator==(const Settings&) const = default;
};

} // namespace settings
