#include "session/SettingsDraft.h"

#include "base/DecimalText.h"
#include "settings/OpacityRule.h"
#include "settings/WakeDelayText.h"

namespace session {

SettingsDraft SettingsDraft::Of(const settings::Settings& options) {
    return {settings::FormatWakeDelay(options.StandByWakeDelay),
            settings::FormatWakeDelay(options.HibernateWakeDelay),
            DecimalText(options.OpacityPercent)};
}

void SettingsDraft::StoreInto(settings::Settings& options) const {
    options.StandByWakeDelay = settings::ParseWakeDelay(StandByWakeText);
    options.HibernateWakeDelay = settings::ParseWakeDelay(HibernateWakeText);
    options.OpacityPercent = settings::ParseOpacityPercent(OpacityText);
}

} // namespace session
