#include "plans/ValueText.h"

#include "base/DecimalText.h"
#include "texts/Texts.h"

namespace plans {

std::wstring FormatDuration(std::int64_t seconds) {
    if (seconds == 0) {
        return texts::Get(texts::TextId::Never);
    }
    const std::int64_t minutes = seconds / 60; // truncates toward zero
    if (minutes <= 59) {
        return texts::Plural(texts::TextId::AfterMinutes, minutes);
    }
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes % 60;
    if (rest != 0) {
        return texts::Format(texts::TextId::AfterHoursMinutes,
                             {DecimalText(hours), DecimalText(rest)});
    }
    return texts::Plural(texts::TextId::AfterHours, hours);
}

std::wstring CapitalizeValue(const std::wstring& text) {
    if (text.size() <= 1) {
        return text;
    }
    std::wstring shown = text.substr(0, 101);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        if (shown[i] >= L'A' && shown[i] <= L'Z') {
            shown[i] = static_cast<wchar_t>(shown[i] - L'A' + L'a');
        }
    }
    return shown;
}

std::int64_t HexTextToInt(const std::wstring& text) {
    const std::size_t first = text.size() > 16 ? text.size() - 16 : 0;
    std::uint64_t value = 0; // unsigned, so that it wraps
    for (std::size_t i = first; i < text.size(); ++i) {
        const wchar_t c = text[i];
        unsigned digit = 0;
        if (c >= L'0' && c <= L'9') {
            digit = static_cast<unsigned>(c - L'0');
        } else if (c >= L'A' && c <= L'F') {
            digit = static_cast<unsigned>(c - L'A' + 10);
        } else if (c >= L'a' && c <= L'f') {
            digit = static_cast<unsigned>(c - L'a' + 10);
        }
        value = value * 16 + digit;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace plans
