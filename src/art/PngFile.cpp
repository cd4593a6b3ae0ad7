#include "art/PngFile.h"

#include "art/Deflate.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace art {

namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(std::uint8_t(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    PutBig32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

int Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left);
    const int toUp = std::abs(p - up);
    const int toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// One scan line filtered with each of the five filters; the one whose bytes,
// read as signed, sum smallest usually compresses best.
std::vector<std::uint8_t> FilterRow(const std::vector<std::uint8_t>& row,
                                    const std::vector<std::uint8_t>& above) {
    std::vector<std::uint8_t> best;
    long bestCost = -1;
    for (std::uint8_t filter = 0; filter < 5; ++filter) {
        std::vector<std::uint8_t> line{filter};
        long cost = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int left = i >= 4 ? row[i - 4] : 0;
            const int up = above[i];
            const int upLeft = i >= 4 ? above[i - 4] : 0;
            const int predicted = filter == 0   ? 0
                                  : filter == 1 ? left
                                  : filter == 2 ? up
                                  : filter == 3 ? (left + up) / 2
                                                : Paeth(left, up, upLeft);
            const auto value = std::uint8_t(row[i] - predicted);
            line.push_back(value);
            cost += std::abs(int(std::int8_t(value)));
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = std::move(line);
        }
    }
    return best;
}

} // namespace

std::vector<std::uint8_t> EncodePngFile(const Image& picture) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, std::uint32_t(picture.Width));
    PutBig32(header, std::uint32_t(picture.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, no interlace
    PutChunk(out, "IHDR", header);

    std::vector<std::uint8_t> raw;
    std::vector<std::uint8_t> above(4 * std::size_t(picture.Width), 0);
    for (int y = 0; y < picture.Height; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            row.insert(row.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p),
                                   std::uint8_t(p >> 24)});
        }
        const std::vector<std::uint8_t> filtered = FilterRow(row, above);
        raw.insert(raw.end(), filtered.begin(), filtered.end());
        above = std::move(row);
    }
    PutChunk(out, "IDAT", ZlibCompress(raw));
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace art
