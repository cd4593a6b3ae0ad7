#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace texts {

// The bytes a raw deflate stream (RFC 1951) packs, which must come to exactly `size`:
// nothing when the stream is damaged or comes to another size.
std::optional<std::u8string> Inflate(std::span<const std::uint8_t> packed, std::size_t size);

} // namespace texts
