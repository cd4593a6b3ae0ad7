/*
 * Reads and switches power schemes through the API and turns to `powercfg` for what the API cannot
 * serve. A listing records which of the two produced it, and later value reads and switches try
 * the API only while that flag is true, as it also is before any listing. Both sides keep a
 * scheme's GUID as text with a trailing space, so a scheme listed by one can be handed to the
 * other.
 */
#include "plans/PowerApiReader.h"

#include "plans/GuidText.h"
#include "plans/VistaSettings.h"

namespace plans {

namespace {

// A GUID of this program's own tables.
sys::Guid KnownGuid(const wchar_t* text) {
    // The text must be a well-formed GUID, since the result is dereferenced without a check.
    return *ParseGuidText(text);
}

std::optional<sys::Guid> SchemeGuid(const PowerScheme& scheme) {
    // The GUID text ends with the space the list line had after it.
    if (!IsGuidShaped(scheme.GuidText)) {
        return std::nullopt;
    }
    // The last character has to go because `ParseGuidText` accepts exactly 36.
    return ParseGuidText(scheme.GuidText.substr(0, scheme.GuidText.size() - 1));
}

} // namespace

SchemeListing PowerApiReader::ReadSchemes(std::stop_token stop) {
    std::optional<SchemeListing> listing = ApiSchemes(stop);
    listedByApi_ = listing.has_value();
    return listing ? *listing : fallback_.ReadSchemes(stop);
}

// Gives none when the list, the active scheme or the name of a scheme it reaches cannot be read,
// so a list never mixes names from two sources.
std::optional<SchemeListing> PowerApiReader::ApiSchemes(std::stop_token stop) {
    const std::optional<std::vector<sys::Guid>> schemes = api_.Schemes();
    const std::optional<sys::Guid> active = api_.ActiveScheme();
    if (!schemes || !active) {
        return std::nullopt;
    }
    SchemeListing listing;
    for (const sys::Guid& id : *schemes) {
        if (listing.Schemes.size() >= MaxVistaSchemes) {
            break;
        }
        std::optional<std::wstring> name = api_.FriendlyName(id);
        if (!name) {
            return std::nullopt;
        }
        PowerScheme scheme{*name, GuidText(id) + L" ", id == *active};
        if (scheme.IsActive) {
            listing.ActiveName = scheme.Name;
            // Taken before the push, so it is the index this scheme is about to get. When no
            // listed scheme is active, the index keeps its initial value.
            listing.ActiveIndex = int(listing.Schemes.size());
        }
        listing.Schemes.push_back(scheme);
    }
    if (!listing.Schemes.empty()) {
        const PowerScheme& selected = listing.Schemes[listing.ActiveIndex];
        // Each pass of the loop either pushes one scheme or leaves, so an index means the same
        // scheme in both lists. A failure here replaces only the values and keeps the list.
        listing.Values = ApiValues((*schemes)[listing.ActiveIndex]);
        if (!listing.Values) {
            listing.Values = fallback_.ReadValues(selected, stop);
        }
    }
    return listing;
}

std::optional<SchemeValues> PowerApiReader::ReadValues(const PowerScheme& scheme,
                                                       std::stop_token stop) {
    if (const std::optional<sys::Guid> id = SchemeGuid(scheme); id && listedByApi_) {
        if (std::optional<SchemeValues> values = ApiValues(*id)) {
            return values;
        }
    }
    return fallback_.ReadValues(scheme, stop);
}

// One failed read discards the values already gathered, so the caller fetches the full set from
// `powercfg` and never shows half of each.
std::optional<SchemeValues> PowerApiReader::ApiValues(const sys::Guid& scheme) {
    SchemeValues values;
    for (const VistaSetting& setting : VistaSettings) {
        const sys::Guid subgroup = KnownGuid(setting.SubgroupGuid);
        const sys::Guid id = KnownGuid(setting.SettingGuid);
        for (const sys::PowerLine line : {sys::PowerLine::Ac, sys::PowerLine::Dc}) {
            // A setting the scheme lacks shows as 0, as powercfg's query without its block does.
            std::uint32_t index = 0;
            if (api_.ReadValueIndex(scheme, subgroup, id, line, index) == sys::ValueRead::Failed) {
                return std::nullopt;
            }
            (line == sys::PowerLine::Ac ? values.AC : values.DC)[setting.Slot] =
                VistaValueText(index, setting.Text);
        }
    }
    return values;
}

void PowerApiReader::Activate(const PowerScheme& scheme, std::stop_token stop) {
    const std::optional<sys::Guid> id = SchemeGuid(scheme);
    // The order matters: the GUID is tested before it is dereferenced, and the API is not asked to
    // switch after a `powercfg` listing.
    if (!id || !listedByApi_ || !api_.SetActiveScheme(*id)) {
        fallback_.Activate(scheme, stop);
    }
}

} // namespace plans
