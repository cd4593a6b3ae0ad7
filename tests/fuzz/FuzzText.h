#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes as text, each byte one character: the parsers look at ASCII
// structure only, so this reaches every path they have.
inline std::wstring TextOf(const std::uint8_t* data, std::size_t size) {
    return std::wstring(data, data + size);
}

// Stops the run where a property does not hold, so that the input is kept.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)
