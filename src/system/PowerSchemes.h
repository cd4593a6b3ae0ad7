#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "system/Guid.h"

namespace sys {

// Which power source a setting's value applies to.
enum class PowerLine { Ac, Dc };

// How the read of one setting's value index came out.
enum class ValueRead { Read, Absent, Failed };

// The power schemes through the power-management API (Vista and later). Each
// call is cheap; it reports a failure, also when the system lacks it, and the
// caller then takes another way.
class PowerSchemes {
public:
    virtual ~PowerSchemes() = default;

    virtual std::optional<Guid> ActiveScheme() = 0;
    // Every scheme, in the system's order.
    virtual std::optional<std::vector<Guid>> Schemes() = 0;
    virtual std::optional<std::wstring> FriendlyName(const Guid& scheme) = 0;
    // A setting the scheme does not hold reads as Absent, not as a failure.
    virtual ValueRead ReadValueIndex(const Guid& scheme, const Guid& subgroup, const Guid& setting,
                                     PowerLine line, std::uint32_t& index) = 0;
    virtual bool SetActiveScheme(const Guid& scheme) = 0;
};

} // namespace sys
