/*
 * Runs `powercfg` and turns its output into schemes and values. A listing with schemes takes two
 * runs, one for the list and one to query the selected scheme, while a later pick takes a single
 * query. The GUID text kept from the list line addresses the scheme in those later commands.
 */
#include "plans/PowercfgVistaReader.h"

#include "plans/PowercfgCommands.h"
#include "plans/QueryParsing.h"

namespace plans {

SchemeListing PowercfgVistaReader::ReadSchemes(std::stop_token stop) {
    SchemeListing listing;
    for (const std::wstring& line : SplitLines(runner_.RunCommandCapture(powercfg::List(), stop))) {
        if (listing.Schemes.size() >= MaxVistaSchemes) {
            break; // every later line is passed over
        }
        std::optional<PowerScheme> scheme = ReadVistaSchemeLine(line);
        if (!scheme) {
            // A line that does not read as a scheme takes no place, so indexes count schemes and
            // not output lines.
            continue;
        }
        if (scheme->IsActive) {
            listing.ActiveName = scheme->Name;
            listing.ActiveIndex = int(listing.Schemes.size());
        }
        listing.Schemes.push_back(*scheme);
    }
    if (!listing.Schemes.empty()) {
        // If no line was marked active, the index still has its initial value and that scheme's
        // values are read.
        listing.Values = ReadValues(listing.Schemes[listing.ActiveIndex], stop);
    }
    return listing;
}

std::optional<SchemeValues> PowercfgVistaReader::ReadValues(const PowerScheme& scheme,
                                                            std::stop_token stop) {
    const std::optional<sys::ConsoleCommand> query = powercfg::QueryByGuid(scheme.GuidText);
    if (!query) {
        return std::nullopt; // a GUID text of another form is never put into a command
    }
    SchemeValues values;
    ParseVistaQuery(SplitLines(runner_.RunCommandCapture(*query, stop)), values.AC, values.DC);
    return values;
}

void PowercfgVistaReader::Activate(const PowerScheme& scheme, std::stop_token stop) {
    // A GUID text that fails the check runs nothing and leaves the active scheme as it was.
    if (const auto command = powercfg::SetActiveByGuid(scheme.GuidText)) {
        runner_.RunCommandCapture(*command, stop);
    }
}

} // namespace plans
