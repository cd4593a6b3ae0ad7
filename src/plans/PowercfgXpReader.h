#pragma once

#include "plans/PlanReader.h"
#include "system/ConsoleRunner.h"

namespace plans {

// The schemes through `powercfg` in the XP output style: the list's lines after
// its three-line heading are the names, the active scheme is the one its query
// names, and schemes are passed by name. The values read fill slots 0 to 4.
class PowercfgXpReader : public PlanReader {
public:
    explicit PowercfgXpReader(sys::ConsoleRunner& runner) : runner_(runner) {}

    SchemeListing ReadSchemes(std::stop_token stop) override;
    std::optional<SchemeValues> ReadValues(const PowerScheme& scheme,
                                           std::stop_token stop) override;
    void Activate(const PowerScheme& scheme, std::stop_token stop) override;

private:
    sys::ConsoleRunner& runner_;
};

} // namespace plans
