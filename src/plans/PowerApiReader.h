#pragma once

#include <optional>

#include "plans/PlanReader.h"
#include "plans/PowercfgVistaReader.h"
#include "system/ConsoleRunner.h"
#include "system/PowerSchemes.h"

namespace plans {

// The schemes through the power-management API (Vista and later): no console
// run, no parsing, no language. Each read or switch that the API cannot serve
// (a missing entry point or a failed call) is made through `powercfg` in the
// Vista style instead, and shows the same texts. Once the list itself came
// through `powercfg`, so do the picks and the switch made from it: a system
// that cannot list its schemes through the API is not trusted to switch them.
class PowerApiReader : public PlanReader {
public:
    PowerApiReader(sys::PowerSchemes& api, sys::ConsoleRunner& runner)
        : api_(api), fallback_(runner) {}

    SchemeListing ReadSchemes(std::stop_token stop) override;
    std::optional<SchemeValues> ReadValues(const PowerScheme& scheme,
                                           std::stop_token stop) override;
    void Activate(const PowerScheme& scheme, std::stop_token stop) override;

private:
    std::optional<SchemeListing> ApiSchemes(std::stop_token stop);
    std::optional<SchemeValues> ApiValues(const sys::Guid& scheme);

    sys::PowerSchemes& api_;
    PowercfgVistaReader fallback_;
    bool listedByApi_ = true;
};

} // namespace plans
