#include "session/SettingsDraft.h"

#include "settings/OpacityRule.h"
#include "settings/WakeDelayText.h"

SettingsDraft SettingsDraft::Of(const Settings& options) {
    return {FormatWakeDelay(options.StandByWakeDelay), FormatWakeDelay(options.HibernateWakeDelay),
            std::to_wstring(options.OpacityPercent)};
}

void SettingsDraft::StoreInto(Settings& options) const {
    options.StandByWakeDelay = ParseWakeDelay(StandByWakeText);
    options.HibernateWakeDelay = ParseWakeDelay(HibernateWakeText);
    options.OpacityPercent = ParseOpacityPercent(OpacityText);
}
