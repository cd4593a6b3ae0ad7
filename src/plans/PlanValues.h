#pragma once

#include <array>
#include <string>

// The seven display texts of one power source (`ACValues`, `DCValues`).
// Slots: 0 display, 1 hard disk, 2 stand-by, 3 hibernate, 4 processor (minimum
// in the Vista style), 5 maximum processor state (Vista style), 6 brightness.
using ValueTexts = std::array<std::wstring, 7>;

enum ValueSlot : std::size_t {
    DisplaySlot = 0,
    HardDiskSlot = 1,
    StandBySlot = 2,
    HibernateSlot = 3,
    ProcessorSlot = 4,
    MaximumProcessorSlot = 5,
    BrightnessSlot = 6,
};
