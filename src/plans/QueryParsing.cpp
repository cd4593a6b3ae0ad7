#include "plans/QueryParsing.h"

#include <cstdint>

#include "plans/ValueText.h"

namespace {

struct XpRow {
    const wchar_t* Marker;
    std::size_t Line;
    bool AC;
    std::size_t Slot;
};

constexpr XpRow XpRows[] = {
    {L"Turn off monitor (AC)", 5, true, DisplaySlot},
    {L"Turn off monitor (DC)", 6, false, DisplaySlot},
    {L"Turn off hard disks (AC)", 7, true, HardDiskSlot},
    {L"Turn off hard disks (DC)", 8, false, HardDiskSlot},
    {L"System standby (AC)", 9, true, StandBySlot},
    {L"System standby (DC)", 10, false, StandBySlot},
    {L"System hibernates (AC)", 11, true, HibernateSlot},
    {L"System hibernates (DC)", 12, false, HibernateSlot},
    {L"Processor Throttle (AC)", 13, true, ProcessorSlot},
    {L"Processor Throttle (DC)", 14, false, ProcessorSlot},
};

enum class VistaText { Duration, Percent, Number };

struct VistaRow {
    const wchar_t* Marker;
    std::size_t Slot;
    VistaText Text;
};

constexpr VistaRow VistaRows[] = {
    {L"(Turn off display after)", DisplaySlot, VistaText::Duration},
    {L"(Turn off hard disk after)", HardDiskSlot, VistaText::Duration},
    {L"(Sleep after)", StandBySlot, VistaText::Duration},
    {L"(Hibernate after)", HibernateSlot, VistaText::Duration},
    {L"(Minimum processor state)", ProcessorSlot, VistaText::Percent},
    {L"(Maximum processor state)", MaximumProcessorSlot, VistaText::Percent},
    {L"(Display brightness)", BrightnessSlot, VistaText::Number},
};

std::wstring VistaValueText(const std::wstring& digits, VistaText kind) {
    const std::int64_t value = HexTextToInt(digits);
    switch (kind) {
    case VistaText::Duration:
        return FormatDuration(value);
    case VistaText::Percent:
        return std::to_wstring(value) + L"%";
    case VistaText::Number:
        break;
    }
    return std::to_wstring(value);
}

// The digits of the first line after `from` that holds `marker`, or empty.
std::wstring DigitsAfter(const OutputLines& lines, std::size_t from, const wchar_t* marker) {
    for (std::size_t line = from; line < lines.size(); ++line) {
        if (lines[line].find(marker) != std::wstring::npos) {
            return ReadIndexDigits(lines, line);
        }
    }
    return {};
}

} // namespace

std::wstring ReadXpValue(const OutputLines& lines, const std::wstring& marker, std::size_t line) {
    if (line >= lines.size()) {
        return {};
    }
    const std::wstring& text = lines[line];
    if (text.size() <= 4) {
        return {};
    }
    const std::size_t found = text.find(marker);
    if (found == std::wstring::npos) {
        return {};
    }
    std::size_t at = found + marker.size();
    while (at + 1 < text.size() && text[at] == L' ') {
        ++at;
    }
    if (at >= text.size()) {
        return {};
    }
    return text.substr(at);
}

void ParseXpQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues) {
    for (const XpRow& row : XpRows) {
        (row.AC ? acValues : dcValues)[row.Slot] = ReadXpValue(lines, row.Marker, row.Line);
    }
}

std::wstring ReadIndexDigits(const OutputLines& lines, std::size_t line) {
    if (line >= lines.size()) {
        return {};
    }
    const std::wstring& text = lines[line];
    const std::size_t found = text.find(L"0x");
    if (found == std::wstring::npos) {
        return {};
    }
    std::wstring digits;
    for (std::size_t at = found + 2; at < text.size(); ++at) {
        if (text[at] != L' ') {
            digits += text[at];
        }
    }
    return digits;
}

SettingIndexes ReadSettingIndexes(const OutputLines& lines, const std::wstring& marker) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].find(marker) != std::wstring::npos) {
            return {DigitsAfter(lines, line + 1, L"Current AC Power Setting Index: "),
                    DigitsAfter(lines, line + 1, L"Current DC Power Setting Index: ")};
        }
    }
    return {};
}

void ParseVistaQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues) {
    for (const VistaRow& row : VistaRows) {
        const SettingIndexes indexes = ReadSettingIndexes(lines, row.Marker);
        acValues[row.Slot] = VistaValueText(indexes.AC, row.Text);
        dcValues[row.Slot] = VistaValueText(indexes.DC, row.Text);
    }
}
