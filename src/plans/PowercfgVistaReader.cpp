#include "plans/PowercfgVistaReader.h"

#include "plans/PowercfgCommands.h"
#include "plans/QueryParsing.h"

namespace plans {

SchemeListing PowercfgVistaReader::ReadSchemes() {
    SchemeListing listing;
    for (const std::wstring& line : SplitLines(runner_.RunCommandCapture(powercfg::List()))) {
        if (listing.Schemes.size() >= MaxVistaSchemes) {
            break; // every later line is passed over
        }
        std::optional<PowerScheme> scheme = ReadVistaSchemeLine(line);
        if (!scheme) {
            continue;
        }
        if (scheme->IsActive) {
            listing.ActiveName = scheme->Name;
            listing.ActiveIndex = int(listing.Schemes.size());
        }
        listing.Schemes.push_back(*scheme);
    }
    if (!listing.Schemes.empty()) {
        listing.Values = ReadValues(listing.Schemes[listing.ActiveIndex]);
    }
    return listing;
}

std::optional<SchemeValues> PowercfgVistaReader::ReadValues(const PowerScheme& scheme) {
    const std::optional<sys::ConsoleCommand> query = powercfg::QueryByGuid(scheme.GuidText);
    if (!query) {
        return std::nullopt; // a GUID text of another form is never put into a command
    }
    SchemeValues values;
    ParseVistaQuery(SplitLines(runner_.RunCommandCapture(*query)), values.AC, values.DC);
    return values;
}

void PowercfgVistaReader::Activate(const PowerScheme& scheme) {
    if (const auto command = powercfg::SetActiveByGuid(scheme.GuidText)) {
        runner_.RunCommandCapture(*command);
    }
}

} // namespace plans
