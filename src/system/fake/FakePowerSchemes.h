#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "system/PowerSchemes.h"

namespace sys {

// The power-management API of a simulated machine, answered from the schemes
// the test sets up; by default, like Wine's, it answers nothing. Records the
// schemes made active.
class FakePowerSchemes : public PowerSchemes {
public:
    struct Scheme {
        Guid Id;
        std::wstring Name;
        // By (setting, line); a setting not here is absent from the scheme.
        std::map<std::pair<Guid, PowerLine>, std::uint32_t> Values;
    };

    std::optional<Guid> ActiveScheme() override {
        if (!Works || Failing == "ActiveScheme") {
            return std::nullopt;
        }
        return Active;
    }
    std::optional<std::vector<Guid>> Schemes() override {
        if (!Works || Failing == "Schemes") {
            return std::nullopt;
        }
        std::vector<Guid> ids;
        for (const Scheme& scheme : Machine) {
            ids.push_back(scheme.Id);
        }
        return ids;
    }
    std::optional<std::wstring> FriendlyName(const Guid& scheme) override {
        const Scheme* found = Find(scheme);
        if (!Works || Failing == "FriendlyName" || !found) {
            return std::nullopt;
        }
        return found->Name;
    }
    ValueRead ReadValueIndex(const Guid& scheme, const Guid&, const Guid& setting, PowerLine line,
                             std::uint32_t& index) override {
        const Scheme* found = Find(scheme);
        if (!Works || Failing == "ReadValueIndex" || !found) {
            return ValueRead::Failed;
        }
        const auto value = found->Values.find({setting, line});
        if (value == found->Values.end()) {
            return ValueRead::Absent;
        }
        index = value->second;
        return ValueRead::Read;
    }
    bool SetActiveScheme(const Guid& scheme) override {
        if (!Works || Failing == "SetActiveScheme" || !Find(scheme)) {
            return false;
        }
        Activated.push_back(scheme);
        Active = scheme;
        return true;
    }

    bool Works = false;
    std::string Failing; // the one call that fails, by name
    std::vector<Scheme> Machine;
    Guid Active;
    std::vector<Guid> Activated;

private:
    const Scheme* Find(const Guid& id) const {
        for (const Scheme& scheme : Machine) {
            if (scheme.Id == id) {
                return &scheme;
            }
        }
        return nullptr;
    }
};

} // namespace sys
