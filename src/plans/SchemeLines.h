#pragma once

#include <optional>
#include <string>

namespace plans {

// One power scheme of the Vista-style list.
struct PowerScheme {
    std::wstring Name;     // as shown in the list
    std::wstring GuidText; // the GUID as printed, followed by one space
    bool IsActive = false; // the listing names it as the active one

    bool operator==(const PowerScheme&) const = default;
};

// The scheme a Vista-style list line names, when it is a scheme line: one that
// holds a GUID-shaped token followed by two spaces and "(". The labels around
// it are in the system's language, so they are not read. The name runs from
// that parenthesis to the first ")" after it (empty without one); a "*" after
// that ")" marks the active scheme, one inside the name does not.
std::optional<PowerScheme> ReadVistaSchemeLine(const std::wstring& line);

// Whether a GUID text may be put into a command: 36 characters of hex digits
// and hyphens in the 8-4-4-4-12 pattern, then one space.
bool IsGuidShaped(const std::wstring& guid);

// Whether an XP-style scheme name may be put into a command between double
// quotes: it holds no double quote.
bool IsQuotableName(const std::wstring& name);

} // namespace plans
