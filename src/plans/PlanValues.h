#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace plans {

// Which power source's values the Active Plan page shows.
enum class PowerSource { Ac, Dc };

// The seven display texts of one power source (`ACValues`, `DCValues`).
// Slots: 0 display, 1 hard disk, 2 stand-by, 3 hibernate, 4 processor (minimum
// in the Vista style), 5 maximum processor state (Vista style), 6 brightness.
using ValueTexts = std::array<std::wstring, 7>;

// The slots by name.
inline constexpr std::size_t DisplaySlot = 0;
inline constexpr std::size_t HardDiskSlot = 1;
inline constexpr std::size_t StandBySlot = 2;
inline constexpr std::size_t HibernateSlot = 3;
inline constexpr std::size_t ProcessorSlot = 4;
inline constexpr std::size_t MaximumProcessorSlot = 5;
inline constexpr std::size_t BrightnessSlot = 6;

} // namespace plans
