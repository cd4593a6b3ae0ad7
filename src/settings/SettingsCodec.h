#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "settings/Settings.h"

namespace settings {

constexpr std::size_t SettingsFileSize = 21;
using SettingsBytes = std::array<std::uint8_t, SettingsFileSize>;

// The settings file's bytes, in the file's own field order.
SettingsBytes EncodeSettings(const Settings& settings);
// A flag byte other than 0 counts as true and is kept as 1, so that a switch
// can turn it off again.
Settings DecodeSettings(std::span<const std::uint8_t, SettingsFileSize> bytes);

} // namespace settings
