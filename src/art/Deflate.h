#pragma once

#include <cstdint>
#include <vector>

namespace art {

// The bytes as a zlib stream (RFC 1950) of deflate blocks (RFC 1951) with the
// fixed Huffman codes and back-references within the last 32 KiB: small enough
// for the icon's large frame, and simple.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& raw);

} // namespace art
