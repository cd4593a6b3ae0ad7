#pragma once

#include "plans/PlanReader.h"
#include "system/ConsoleRunner.h"

namespace plans {

// The schemes through `powercfg` in the Vista output style: list lines read
// whatever language their labels are in, schemes passed by GUID.
class PowercfgVistaReader : public PlanReader {
public:
    explicit PowercfgVistaReader(sys::ConsoleRunner& runner) : runner_(runner) {}

    SchemeListing ReadSchemes(std::stop_token stop) override;
    std::optional<SchemeValues> ReadValues(const PowerScheme& scheme,
                                           std::stop_token stop) override;
    void Activate(const PowerScheme& scheme, std::stop_token stop) override;

private:
    sys::ConsoleRunner& runner_;
};

} // namespace plans
