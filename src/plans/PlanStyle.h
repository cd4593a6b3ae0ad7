#pragma once

namespace plans {

// How a version of Windows lists and addresses its power schemes, and so how
// the Active Plan page reads them and shows their values.
enum class PlanStyle {
    Xp,    // by name
    Vista, // by GUID
    None,  // neither: nothing is read
};

// The style for an OS version code (major version times 10 plus minor): XP and
// XP x64 / Server 2003 (51, 52), Vista and every later version (60 and up).
constexpr PlanStyle PlanStyleFor(int osVersionCode) {
    if (osVersionCode == 51 || osVersionCode == 52) {
        return PlanStyle::Xp;
    }
    if (osVersionCode >= 60) {
        return PlanStyle::Vista;
    }
    return PlanStyle::None;
}

} // namespace plans
