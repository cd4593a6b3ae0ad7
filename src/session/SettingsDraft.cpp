#include "session/SettingsDraft.h"

#include "base/DecimalText.h"
#include "settings/OpacityRule.h"
#include "settings/WakeDelayText.h"

namespace session {

SettingsDraft SettingsDraft::Of(const settings::Settings& options, wchar_t timeSeparator) {
    return {settings::FormatWakeDelay(options.StandByWakeDelay, timeSeparator),
            settings::FormatWakeDelay(options.HibernateWakeDelay, timeSeparator),
            DecimalText(options.OpacityPercent)};
}

void SettingsDraft::StoreInto(settings::Settings& options) const {
    options.StandByWakeDelay = settings::ParseWakeDelay(StandByWakeText);
    options.HibernateWakeDelay = settings::ParseWakeDelay(HibernateWakeText);
    options.OpacityPercent = settings::ParseOpacityPercent(OpacityText);
}

} // namespace session
