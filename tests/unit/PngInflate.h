#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "art/Image.h"

// Reads back what the PNG writer makes (a zlib stream of stored or fixed-code
// deflate blocks, rows filtered), written from the format's definition
// independently of the writer so that a round trip checks the writer.
namespace png_test {

class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes, std::size_t at)
        : bytes_(bytes), at_(at) {}
    unsigned Bits(int count) {
        unsigned value = 0;
        for (int i = 0; i < count; ++i) {
            value |= Bit() << i;
        }
        return value;
    }
    unsigned Bit() {
        if (at_ >= bytes_.size()) {
            throw std::runtime_error("deflate stream ends early");
        }
        const unsigned bit = (bytes_[at_] >> used_) & 1;
        if (++used_ == 8) {
            used_ = 0;
            ++at_;
        }
        return bit;
    }
    void SkipToByte() {
        if (used_ != 0) {
            used_ = 0;
            ++at_;
        }
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    int used_ = 0;
};

// The fixed literal / length code, read most significant bit first.
inline int FixedSymbol(BitReader& in) {
    unsigned code = 0;
    for (int length = 1; length <= 9; ++length) {
        code = code << 1 | in.Bit();
        if (length == 7 && code <= 0x17) {
            return int(code) + 256;
        }
        if (length == 8 && code >= 0x30 && code <= 0xBF) {
            return int(code) - 0x30;
        }
        if (length == 8 && code >= 0xC0 && code <= 0xC7) {
            return int(code) - 0xC0 + 280;
        }
        if (length == 9 && code >= 0x190) {
            return int(code) - 0x190 + 144;
        }
    }
    throw std::runtime_error("bad fixed code");
}

inline std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& zlib) {
    static const int lengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int distanceBase[] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    if (zlib.size() < 6 || (zlib[0] * 256 + zlib[1]) % 31 != 0 || (zlib[0] & 0x0F) != 8) {
        throw std::runtime_error("not a zlib stream");
    }
    std::vector<std::uint8_t> out;
    BitReader in(zlib, 2);
    bool last = false;
    while (!last) {
        last = in.Bits(1) == 1;
        const unsigned type = in.Bits(2);
        if (type == 0) {
            in.SkipToByte();
            const unsigned length = in.Bits(16);
            in.Bits(16);
            for (unsigned i = 0; i < length; ++i) {
                out.push_back(std::uint8_t(in.Bits(8)));
            }
        } else if (type == 1) {
            for (int symbol = FixedSymbol(in); symbol != 256; symbol = FixedSymbol(in)) {
                if (symbol < 256) {
                    out.push_back(std::uint8_t(symbol));
                    continue;
                }
                const int code = symbol - 257;
                const int extra = code < 8 || code == 28 ? 0 : (code - 4) / 4;
                const int length = lengthBase[code] + int(in.Bits(extra));
                unsigned distanceCode = 0;
                for (int i = 0; i < 5; ++i) {
                    distanceCode = distanceCode << 1 | in.Bit();
                }
                const int distanceExtra = distanceCode < 4 ? 0 : int(distanceCode - 2) / 2;
                const int distance = distanceBase[distanceCode] + int(in.Bits(distanceExtra));
                if (distance > int(out.size())) {
                    throw std::runtime_error("distance before the start");
                }
                for (int i = 0; i < length; ++i) {
                    out.push_back(out[out.size() - std::size_t(distance)]);
                }
            }
        } else {
            throw std::runtime_error("unexpected block type");
        }
    }
    return out;
}

inline std::uint32_t Big32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t(bytes.at(at)) << 24 | bytes.at(at + 1) << 16 | bytes.at(at + 2) << 8 |
           bytes.at(at + 3);
}

// The picture of an 8-bit RGBA, non-interlaced PNG with one IDAT chunk.
inline art::Image DecodePng(const std::vector<std::uint8_t>& png) {
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature.begin(), signature.end(), png.begin())) {
        throw std::runtime_error("not a PNG");
    }
    art::Image image(int(Big32(png, 16)), int(Big32(png, 20)));
    std::size_t at = 8;
    std::vector<std::uint8_t> data;
    while (at + 8 <= png.size()) {
        const std::uint32_t length = Big32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4),
                               png.begin() + std::ptrdiff_t(at + 8));
        if (type == "IDAT") {
            data.insert(data.end(), png.begin() + std::ptrdiff_t(at + 8),
                        png.begin() + std::ptrdiff_t(at + 8 + length));
        }
        at += 12 + length;
    }
    const std::vector<std::uint8_t> raw = Inflate(data);
    const std::size_t stride = 4 * std::size_t(image.Width);
    std::vector<std::uint8_t> above(stride, 0);
    for (int y = 0; y < image.Height; ++y) {
        const std::size_t start = std::size_t(y) * (stride + 1);
        const std::uint8_t filter = raw.at(start);
        std::vector<std::uint8_t> row(stride);
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = above[i];
            const int c = i >= 4 ? above[i - 4] : 0;
            const int p = a + b - c;
            const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            const int predictor[] = {0, a, b, (a + b) / 2, paeth};
            row[i] = std::uint8_t(raw.at(start + 1 + i) + predictor[filter]);
        }
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t* p = &row[4 * std::size_t(x)];
            image.At(x, y) = std::uint32_t(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        }
        above = row;
    }
    return image;
}

} // namespace png_test
