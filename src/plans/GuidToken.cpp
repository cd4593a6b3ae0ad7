/*
 * Finds a GUID in running text by trying each start that leaves room for 36 characters and
 * checking both its neighbours before its shape.
 */
#include "plans/GuidToken.h"

namespace plans {

namespace {

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

bool IsTokenCharacter(wchar_t c) {
    return IsHexDigit(c) || c == L'-';
}

// The caller must make sure that 36 characters remain from `at`, as the length is not checked
// here.
bool IsGuidAt(const std::wstring& text, std::size_t at) {
    // The hyphens first: they rule out most places at once.
    if (text[at + 8] != L'-' || text[at + 13] != L'-' || text[at + 18] != L'-' ||
        text[at + 23] != L'-') {
        return false;
    }
    for (std::size_t i = 0; i < GuidTokenLength; ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[at + i] != L'-' : !IsHexDigit(text[at + i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::size_t FindGuidToken(const std::wstring& text, std::size_t from) {
    for (std::size_t at = from; at + GuidTokenLength <= text.size(); ++at) {
        // Looks back even when `at` is `from`, so a search resumed inside a token does not match
        // its tail. A brace counts as a boundary: in {GUID} the token is found at 1.
        const bool startsToken = at == 0 || !IsTokenCharacter(text[at - 1]);
        const std::size_t end = at + GuidTokenLength;
        const bool endsToken = end == text.size() || !IsTokenCharacter(text[end]);
        if (startsToken && endsToken && IsGuidAt(text, at)) {
            return at;
        }
    }
    return std::wstring::npos;
}

} // namespace plans
