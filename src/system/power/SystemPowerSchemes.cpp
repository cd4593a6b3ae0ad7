#include "system/power/SystemPowerSchemes.h"

namespace sys {

namespace {

constexpr std::uint32_t ErrorSuccess = 0;
constexpr std::uint32_t ErrorFileNotFound = 2; // the scheme does not hold the setting
constexpr std::uint32_t ErrorNoMoreItems = 259;
// More schemes than any machine has: a library that never ends its list is not believed.
constexpr std::uint32_t MostSchemes = 1000;

} // namespace

SystemPowerSchemes::SystemPowerSchemes(PowerPrimitives& primitives) : primitives_(primitives) {
    if (const ModuleId library = primitives_.OpenSystemLibrary(L"powrprof.dll")) {
        getActiveScheme_ = primitives_.FindEntryPoint(library, "PowerGetActiveScheme");
        enumerate_ = primitives_.FindEntryPoint(library, "PowerEnumerate");
        readFriendlyName_ = primitives_.FindEntryPoint(library, "PowerReadFriendlyName");
        readACValueIndex_ = primitives_.FindEntryPoint(library, "PowerReadACValueIndex");
        readDCValueIndex_ = primitives_.FindEntryPoint(library, "PowerReadDCValueIndex");
        setActiveScheme_ = primitives_.FindEntryPoint(library, "PowerSetActiveScheme");
    }
}

std::optional<Guid> SystemPowerSchemes::ActiveScheme() {
    Guid scheme;
    if (!getActiveScheme_ ||
        primitives_.CallGetActiveScheme(getActiveScheme_, scheme) != ErrorSuccess) {
        return std::nullopt;
    }
    return scheme;
}

std::optional<std::vector<Guid>> SystemPowerSchemes::Schemes() {
    if (!enumerate_) {
        return std::nullopt;
    }
    std::vector<Guid> schemes;
    for (std::uint32_t index = 0; index < MostSchemes; ++index) {
        Guid scheme;
        const std::uint32_t error = primitives_.CallEnumerateSchemes(enumerate_, index, scheme);
        if (error == ErrorNoMoreItems) {
            return schemes;
        }
        if (error != ErrorSuccess) {
            return std::nullopt;
        }
        schemes.push_back(scheme);
    }
    return std::nullopt;
}

std::optional<std::wstring> SystemPowerSchemes::FriendlyName(const Guid& scheme) {
    std::wstring name;
    if (!readFriendlyName_ ||
        primitives_.CallReadFriendlyName(readFriendlyName_, scheme, name) != ErrorSuccess) {
        return std::nullopt;
    }
    return name;
}

ValueRead SystemPowerSchemes::ReadValueIndex(const Guid& scheme, const Guid& subgroup,
                                             const Guid& setting, PowerLine line,
                                             std::uint32_t& index) {
    const EntryPoint function = line == PowerLine::Ac ? readACValueIndex_ : readDCValueIndex_;
    if (!function) {
        return ValueRead::Failed;
    }
    switch (primitives_.CallReadValueIndex(function, scheme, subgroup, setting, index)) {
    case ErrorSuccess:
        return ValueRead::Read;
    case ErrorFileNotFound:
        return ValueRead::Absent;
    default:
        return ValueRead::Failed;
    }
}

bool SystemPowerSchemes::SetActiveScheme(const Guid& scheme) {
    return setActiveScheme_ &&
           primitives_.CallSetActiveScheme(setActiveScheme_, scheme) == ErrorSuccess;
}

} // namespace sys
