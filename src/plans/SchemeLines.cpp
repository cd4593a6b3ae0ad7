#include "plans/SchemeLines.h"

#include <cwctype>

namespace {

const std::wstring SchemeMarker = L"Power Scheme GUID: ";

bool SameIgnoringCase(wchar_t a, wchar_t b) {
    if (a == b) {
        return true;
    }
    if (a < 0x80 && b < 0x80) { // the usual case, without a locale look-up
        return (a | 0x20) == (b | 0x20) && (a | 0x20) >= L'a' && (a | 0x20) <= L'z';
    }
    return std::towupper(static_cast<wint_t>(a)) == std::towupper(static_cast<wint_t>(b));
}

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

} // namespace

std::wstring RemoveAllIgnoringCase(const std::wstring& text, const std::wstring& pattern) {
    if (pattern.empty() || pattern.size() > text.size()) {
        return text;
    }
    std::wstring result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        bool match = at + pattern.size() <= text.size();
        for (std::size_t i = 0; match && i < pattern.size(); ++i) {
            match = SameIgnoringCase(text[at + i], pattern[i]);
        }
        if (match) {
            at += pattern.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

std::optional<PowerScheme> ReadVistaSchemeLine(const std::wstring& line) {
    if (line.find(SchemeMarker) == std::wstring::npos) {
        return std::nullopt;
    }
    PowerScheme scheme;
    scheme.IsActive = line.find(L'*') != std::wstring::npos;
    std::wstring s = RemoveAllIgnoringCase(line, SchemeMarker);
    // d, the 1-based position of the first "  (": the guid is the first d
    // characters, the GUID text and one space.
    const std::size_t gap = s.find(L"  (");
    if (gap != std::wstring::npos) {
        scheme.GuidText = s.substr(0, gap + 1);
    }
    s = RemoveAllIgnoringCase(s, scheme.GuidText);
    // e, the 1-based position of the first ")": the name is the e - 3
    // characters from position 3 on.
    const std::size_t close = s.find(L')');
    if (close != std::wstring::npos && close + 1 >= 4) {
        scheme.Name = s.substr(2, close + 1 - 3);
    }
    return scheme;
}

bool IsGuidShaped(const std::wstring& guid) {
    if (guid.size() != 37 || guid[36] != L' ') {
        return false;
    }
    for (std::size_t i = 0; i < 36; ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? guid[i] != L'-' : !IsHexDigit(guid[i])) {
            return false;
        }
    }
    return true;
}

bool IsQuotableName(const std::wstring& name) {
    return name.find(L'"') == std::wstring::npos;
}
