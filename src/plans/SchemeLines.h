#pragma once

#include <optional>
#include <string>

// One power scheme of the Vista-style list.
struct PowerScheme {
    std::wstring Name;     // as shown in the list
    std::wstring GuidText; // the GUID as printed, followed by one space
    bool IsActive = false; // marked active ("*") in the list output

    bool operator==(const PowerScheme&) const = default;
};

// Every occurrence of `pattern` removed from `text`, letters compared without
// regard to case; occurrences are found left to right and do not overlap.
std::wstring RemoveAllIgnoringCase(const std::wstring& text, const std::wstring& pattern);

// The scheme a Vista-style list line names, when it is a scheme line (it holds
// "Power Scheme GUID: "). The GUID text ends at the first "  (", the name runs
// from that parenthesis to the first ")"; a line of another layout gives an
// empty or shortened `GuidText` or `Name`, never an error.
std::optional<PowerScheme> ReadVistaSchemeLine(const std::wstring& line);

// Whether a GUID text may be put into a command: 36 characters of hex digits
// and hyphens in the 8-4-4-4-12 pattern, then one space.
bool IsGuidShaped(const std::wstring& guid);

// Whether an XP-style scheme name may be put into a command between double
// quotes: it holds no double quote.
bool IsQuotableName(const std::wstring& name);
