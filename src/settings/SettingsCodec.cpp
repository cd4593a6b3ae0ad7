#include "settings/SettingsCodec.h"

namespace settings {

namespace {

void PutInt32(std::uint8_t* at, std::int32_t value) {
    const auto bits = std::uint32_t(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = std::uint8_t(bits >> (8 * i));
    }
}

std::int32_t GetInt32(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= std::uint32_t(at[i]) << (8 * i);
    }
    return std::int32_t(bits);
}

} // namespace

SettingsBytes EncodeSettings(const Settings& s) {
    SettingsBytes b{};
    b[0] = s.WakeFromStandBy;
    b[1] = s.WakeFromHibernate;
    b[2] = s.ForceLogOff;
    b[3] = s.ForceRestart;
    b[4] = s.ForceShutDown;
    b[5] = s.AutoRun;
    b[6] = s.AutoHide;
    b[7] = s.ShowHints;
    PutInt32(&b[8], s.StandByWakeDelay);
    PutInt32(&b[12], s.HibernateWakeDelay);
    b[16] = s.ForceStandBy;
    b[17] = s.ForceHibernate;
    b[18] = s.OpacityPercent;
    b[19] = s.ShowTrayIcon;
    b[20] = s.OpacityEnabled;
    return b;
}

Settings DecodeSettings(std::span<const std::uint8_t, SettingsFileSize> b) {
    Settings s;
    s.WakeFromStandBy = b[0] != 0;
    s.WakeFromHibernate = b[1] != 0;
    s.ForceLogOff = b[2] != 0;
    s.ForceRestart = b[3] != 0;
    s.ForceShutDown = b[4] != 0;
    s.AutoRun = b[5] != 0;
    s.AutoHide = b[6] != 0;
    s.ShowHints = b[7] != 0;
    s.StandByWakeDelay = GetInt32(&b[8]);
    s.HibernateWakeDelay = GetInt32(&b[12]);
    s.ForceStandBy = b[16] != 0;
    s.ForceHibernate = b[17] != 0;
    s.OpacityPercent = b[18];
    s.ShowTrayIcon = b[19] != 0;
    s.OpacityEnabled = b[20] != 0;
    return s;
}

} // namespace settings
