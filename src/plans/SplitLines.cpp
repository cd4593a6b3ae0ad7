#include "plans/SplitLines.h"

namespace plans {

OutputLines SplitLines(const std::wstring& text) {
    OutputLines lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const wchar_t c = text[at];
        if (c != L'\r' && c != L'\n') {
            ++at;
            continue;
        }
        lines.emplace_back(text, start, at - start);
        at += (c == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n') ? 2 : 1;
        start = at;
    }
    if (start < text.size()) {
        lines.emplace_back(text, start, text.size() - start);
    }
    return lines;
}

} // namespace plans
