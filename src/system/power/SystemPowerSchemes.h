#pragma once

#include "system/PowerSchemes.h"
#include "system/power/PowerPrimitives.h"

namespace sys {

// The power-management API's schemes made of the system's single calls: the
// entry points are looked up by name, once, in the power-profile library of the
// system folder; a missing one fails every call that needs it.
class SystemPowerSchemes : public PowerSchemes {
public:
    explicit SystemPowerSchemes(PowerPrimitives& primitives);

    std::optional<Guid> ActiveScheme() override;
    std::optional<std::vector<Guid>> Schemes() override;
    std::optional<std::wstring> FriendlyName(const Guid& scheme) override;
    ValueRead ReadValueIndex(const Guid& scheme, const Guid& subgroup, const Guid& setting,
                             PowerLine line, std::uint32_t& index) override;
    bool SetActiveScheme(const Guid& scheme) override;

private:
    PowerPrimitives& primitives_;
    EntryPoint getActiveScheme_ = 0;
    EntryPoint enumerate_ = 0;
    EntryPoint readFriendlyName_ = 0;
    EntryPoint readACValueIndex_ = 0;
    EntryPoint readDCValueIndex_ = 0;
    EntryPoint setActiveScheme_ = 0;
};

} // namespace sys
