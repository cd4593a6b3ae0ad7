/*
 * Picks setting values out of captured `powercfg` output in two ways. The XP style goes by
 * position and expects each English label on a fixed line. The Vista style looks for a setting's
 * GUID and takes the index lines below it, so the language of the labels does not matter. XP texts
 * are stored as read, while Vista indexes are converted to a number and then to display text.
 */
#include "plans/QueryParsing.h"

#include <cstdint>

#include "plans/GuidToken.h"
#include "plans/ValueText.h"
#include "plans/VistaSettings.h"

namespace plans {

namespace {

// `Line` counts from 0, and marker and line must both fit: System standby (AC) is looked for only
// at index 9, the tenth line.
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

wchar_t AsciiLower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// Whether `text` holds `guid`, hex letters compared without regard to case.
bool HoldsGuid(const std::wstring& text, const std::wstring& guid) {
    for (std::size_t at = FindGuidToken(text); at != std::wstring::npos;
         at = FindGuidToken(text, at + 1)) {
        // A GUID of another length never matches, which also keeps `guid[i]` within range.
        bool same = guid.size() == GuidTokenLength;
        for (std::size_t i = 0; same && i < GuidTokenLength; ++i) {
            same = AsciiLower(text[at + i]) == AsciiLower(guid[i]);
        }
        if (same) {
            return true;
        }
    }
    return false;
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
    // Skips the padding but stops at the last character. With the marker Name, "Name   Home"
    // starts at 4, moves to 7 and gives Home.
    while (at + 1 < text.size() && text[at] == L' ') {
        ++at;
    }
    // Reached when the marker itself ends the line.
    if (at >= text.size()) {
        return {};
    }
    return text.substr(at);
}

void ParseXpQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues) {
    // Each slot in the table is written even when its row is not found, so an earlier text does
    // not linger. Slots 5 and 6 are not touched.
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
    // Takes everything after the first 0x except spaces, so "0x0000 0258" gives 00000258. Whether
    // these are hex digits is not checked here.
    for (std::size_t at = found + 2; at < text.size(); ++at) {
        if (text[at] != L' ') {
            digits += text[at];
        }
    }
    return digits;
}

SettingIndexes ReadSettingIndexes(const OutputLines& lines, const std::wstring& settingGuid) {
    std::size_t line = 0;
    while (line < lines.size() && !HoldsGuid(lines[line], settingGuid)) {
        ++line;
    }
    // The index lines of this block only: the last two "0x" lines before the next GUID.
    std::size_t ac = lines.size();
    std::size_t dc = lines.size();
    // The first step passes the GUID's own line, which would otherwise end the loop at once. If
    // the GUID was not found, `line` is already past the end and the loop does not run.
    for (++line; line < lines.size() && FindGuidToken(lines[line]) == std::wstring::npos; ++line) {
        if (lines[line].find(L"0x") != std::wstring::npos) {
            // Keeps a sliding pair of the latest two: 0x lines at 4, 5, 6 and 7 end with `ac` at 6
            // and `dc` at 7.
            ac = dc;
            dc = line;
        }
    }
    // With fewer than two index lines `ac` still holds the end mark, so a lone line gives neither
    // value.
    if (ac == lines.size()) {
        return {};
    }
    return {ReadIndexDigits(lines, ac), ReadIndexDigits(lines, dc)};
}

void ParseVistaQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues) {
    for (const VistaSetting& setting : VistaSettings) {
        // Each setting is searched for from the top, so the table and the output may list settings
        // in different orders.
        const SettingIndexes indexes = ReadSettingIndexes(lines, setting.SettingGuid);
        acValues[setting.Slot] = VistaValueText(HexTextToInt(indexes.AC), setting.Text);
        dcValues[setting.Slot] = VistaValueText(HexTextToInt(indexes.DC), setting.Text);
    }
}

} // namespace plans
