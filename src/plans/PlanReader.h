#pragma once

#include <optional>
#include <stop_token>

#include "plans/SchemeListing.h"

namespace plans {

// How the Active Plan page reads and switches the machine's power schemes. The
// calls may take long (a console tool's run), so the page makes them off the
// user-interface thread. A console run under way when `stop` is requested is
// ended, and reads as a run that printed nothing.
class PlanReader {
public:
    virtual ~PlanReader() = default;

    virtual SchemeListing ReadSchemes(std::stop_token stop) = 0;
    // None when the scheme is never asked about (a name or GUID that is never
    // put into a command): the page then clears its values.
    virtual std::optional<SchemeValues> ReadValues(const PowerScheme& scheme,
                                                   std::stop_token stop) = 0;
    // Makes the scheme the active one; the outcome is not examined.
    virtual void Activate(const PowerScheme& scheme, std::stop_token stop) = 0;
};

} // namespace plans
