#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plans/PlanValues.h"
#include "plans/SchemeLines.h"

namespace plans {

// The Vista-style list holds this many schemes at most; later ones are passed over.
inline constexpr int MaxVistaSchemes = 20;

// One scheme's display texts for both power sources.
struct SchemeValues {
    ValueTexts AC;
    ValueTexts DC;

    bool operator==(const SchemeValues&) const = default;
};

// What a read of the machine's schemes found: the schemes in list order, the
// one to select (the active one, else the first) and its values.
struct SchemeListing {
    std::vector<PowerScheme> Schemes;
    int ActiveIndex = 0;
    std::wstring ActiveName; // empty when no scheme is known to be active
    // The selected scheme's values; none when the list is empty.
    std::optional<SchemeValues> Values;

    bool operator==(const SchemeListing&) const = default;
};

} // namespace plans
