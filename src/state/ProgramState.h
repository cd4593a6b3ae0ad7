#pragma once

#include <string>

#include "settings/Settings.h"

// The program-wide state both windows read and write directly.
struct ProgramState {
    std::wstring AppName;
    std::wstring AppVersion;
    bool Muted = false;
    bool MouseInside = false;
    bool DockedLeft = false;
    int HideCountdown = 0;
    std::wstring SettingsFolder;
    std::wstring StartupFolder;
    ::Settings Settings;
};
