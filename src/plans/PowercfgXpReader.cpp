#include "plans/PowercfgXpReader.h"

#include "plans/PowercfgCommands.h"
#include "plans/QueryParsing.h"

namespace plans {

namespace {

SchemeValues XpValues(const OutputLines& lines) {
    SchemeValues values;
    ParseXpQuery(lines, values.AC, values.DC);
    return values;
}

} // namespace

SchemeListing PowercfgXpReader::ReadSchemes(std::stop_token stop) {
    SchemeListing listing;
    OutputLines lines = SplitLines(runner_.RunCommandCapture(powercfg::List(), stop));
    // The first three lines are the listing's heading.
    for (std::size_t line = 3; line < lines.size(); ++line) {
        PowerScheme scheme;
        scheme.Name = lines[line];
        listing.Schemes.push_back(scheme);
    }
    if (listing.Schemes.empty()) {
        return listing;
    }
    lines = SplitLines(runner_.RunCommandCapture(powercfg::QueryActive(), stop));
    listing.ActiveName = ReadXpValue(lines, L"Name", 3);
    if (!listing.ActiveName.empty()) {
        for (std::size_t item = 0; item < listing.Schemes.size(); ++item) {
            if (listing.Schemes[item].Name == listing.ActiveName) {
                listing.ActiveIndex = int(item);
                listing.Schemes[item].IsActive = true;
                break;
            }
        }
    }
    listing.Values = XpValues(lines);
    return listing;
}

std::optional<SchemeValues> PowercfgXpReader::ReadValues(const PowerScheme& scheme,
                                                         std::stop_token stop) {
    const std::optional<sys::ConsoleCommand> query = powercfg::QueryByName(scheme.Name);
    // A name holding a double quote, for example, gives no command and so no values.
    if (!query) {
        return std::nullopt;
    }
    return XpValues(SplitLines(runner_.RunCommandCapture(*query, stop)));
}

void PowercfgXpReader::Activate(const PowerScheme& scheme, std::stop_token stop) {
    if (const auto command = powercfg::SetActiveByName(scheme.Name)) {
        runner_.RunCommandCapture(*command, stop);
    }
}

} // namespace plans
