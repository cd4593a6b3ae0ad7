#pragma once

#include <string>
#include <utility>

#include "plans/PlanValues.h"
#include "plans/SplitLines.h"

namespace plans {

// Reading a scheme's settings out of a `powercfg` query output.
// A marker not found gives an empty value, never an error.

// The text after `marker` and the spaces that follow it on line `line`, or
// empty (also for lines of 4 characters or fewer). The line's last character
// is never skipped, so a marker followed by spaces only gives one space.
std::wstring ReadXpValue(const OutputLines& lines, const std::wstring& marker, std::size_t line);

// Fills slots 0 to 4 of both arrays from an XP-style query output; slots 5 and
// 6 are left as they are. The Active Plan page then shows the values.
void ParseXpQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues);

// The characters after the first "0x" on line `line`, less every space.
std::wstring ReadIndexDigits(const OutputLines& lines, std::size_t line);

struct SettingIndexes {
    std::wstring AC;
    std::wstring DC;
};

// The AC and DC index digits of the setting whose block starts at the first
// line holding `settingGuid` (hex letters in any case). The block ends before
// the next line holding a GUID; its last two lines holding "0x" are the AC
// and the DC index, whatever language the labels are in. A block with fewer
// than two such lines gives empty digits.
SettingIndexes ReadSettingIndexes(const OutputLines& lines, const std::wstring& settingGuid);

// Fills all seven slots of both arrays from a Vista-style query output.
void ParseVistaQuery(const OutputLines& lines, ValueTexts& acValues, ValueTexts& dcValues);

} // namespace plans
