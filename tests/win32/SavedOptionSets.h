#pragma once

#include "settings/Settings.h"

// Two option sets that differ in every byte of the settings file that can differ.
inline settings::Settings FirstOptionSet() {
    settings::Settings s;
    s.StandByWakeDelay = 5400;
    s.HibernateWakeDelay = 60;
    s.OpacityPercent = 42;
    return s;
}

inline settings::Settings SecondOptionSet() {
    settings::Settings s;
    s.WakeFromStandBy = s.WakeFromHibernate = s.ForceStandBy = s.ForceHibernate = true;
    s.ForceLogOff = s.ForceRestart = s.ForceShutDown = true;
    s.AutoRun = s.AutoHide = s.ShowHints = s.ShowTrayIcon = s.OpacityEnabled = false;
    s.StandByWakeDelay = -1;
    s.HibernateWakeDelay = 359940;
    s.OpacityPercent = 100;
    return s;
}
