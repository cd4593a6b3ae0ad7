#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "settings/TSettings.h"

constexpr std::size_t SettingsFileSize = 21;
using SettingsBytes = std::array<std::uint8_t, SettingsFileSize>;

// The settings file's bytes, in the file's own field order.
SettingsBytes EncodeSettings(const TSettings& settings);
// A flag byte other than 0 counts as true and is kept as 1, so that a switch
// can turn it off again.
TSettings DecodeSettings(std::span<const std::uint8_t, SettingsFileSize> bytes);
