#include "plans/SchemeLines.h"

#include "plans/GuidToken.h"

namespace plans {

namespace {

const std::wstring NameOpening = L"  (";

} // namespace

std::optional<PowerScheme> ReadVistaSchemeLine(const std::wstring& line) {
    for (std::size_t at = FindGuidToken(line); at != std::wstring::npos;
         at = FindGuidToken(line, at + 1)) {
        const std::size_t opening = at + GuidTokenLength;
        if (line.compare(opening, NameOpening.size(), NameOpening) != 0) {
            continue;
        }
        PowerScheme scheme;
        scheme.GuidText = line.substr(at, GuidTokenLength) + L" ";
        const std::size_t nameStart = opening + NameOpening.size();
        const std::size_t close = line.find(L')', nameStart);
        if (close != std::wstring::npos) {
            scheme.Name = line.substr(nameStart, close - nameStart);
            // The name is the user's own text: only a "*" after it is the mark.
            scheme.IsActive = line.find(L'*', close) != std::wstring::npos;
        }
        return scheme;
    }
    return std::nullopt;
}

bool IsGuidShaped(const std::wstring& guid) {
    return guid.size() == GuidTokenLength + 1 && guid.back() == L' ' &&
           FindGuidToken(guid.substr(0, GuidTokenLength)) == 0;
}

bool IsQuotableName(const std::wstring& name) {
    return name.find(L'"') == std::wstring::npos;
}

} // namespace plans
