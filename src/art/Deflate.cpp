#include "art/Deflate.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

constexpr int WindowSize = 32768;
constexpr int MinMatch = 3;
constexpr int MaxMatch = 258;
constexpr int HashBits = 15;
constexpr int MaxChainSteps = 128;

// Writes bits least significant first, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            PutBit((value >> i) & 1);
        }
    }
    // Huffman codes go most significant bit first.
    void PutCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            PutBit((code >> i) & 1);
        }
    }
    void Flush() {
        if (used_ > 0) {
            out_.push_back(byte_);
            byte_ = 0;
            used_ = 0;
        }
    }

private:
    void PutBit(std::uint32_t bit) {
        byte_ |= std::uint8_t(bit << used_);
        if (++used_ == 8) {
            Flush();
        }
    }

    std::vector<std::uint8_t>& out_;
    std::uint8_t byte_ = 0;
    int used_ = 0;
};

// A literal or length symbol (0..287) in the fixed code.
void PutSymbol(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.PutCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.PutCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.PutCode(symbol - 256, 7);
    } else {
        bits.PutCode(0xC0 + symbol - 280, 8);
    }
}

constexpr std::array<int, 29> LengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                         15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                         67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void PutMatch(BitWriter& bits, int length, int distance) {
    int code = 28;
    while (LengthBase[code] > length) {
        --code;
    }
    PutSymbol(bits, 257 + code);
    bits.Put(std::uint32_t(length - LengthBase[code]), LengthExtra[code]);
    code = 29;
    while (DistanceBase[code] > distance) {
        --code;
    }
    bits.PutCode(std::uint32_t(code), 5);
    bits.Put(std::uint32_t(distance - DistanceBase[code]), DistanceExtra[code]);
}

std::uint32_t Hash(const std::vector<std::uint8_t>& raw, std::size_t at) {
    const std::uint32_t key = raw[at] | raw[at + 1] << 8 | raw[at + 2] << 16;
    return (key * 2654435761u) >> (32 - HashBits);
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& raw) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

} // namespace

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    BitWriter bits(out);
    bits.Put(1, 1); // the only block, and the last
    bits.Put(1, 2); // fixed Huffman codes

    // Hash chains: the latest position of each hash, and for each position the one before.
    std::vector<int> head(std::size_t(1) << HashBits, -1);
    std::vector<int> previous(raw.size(), -1);
    const auto insert = [&](std::size_t at) {
        if (at + MinMatch <= raw.size()) {
            const std::uint32_t h = Hash(raw, at);
            previous[at] = head[h];
            head[h] = int(at);
        }
    };
    std::size_t at = 0;
    while (at < raw.size()) {
        int bestLength = 0;
        int bestDistance = 0;
        if (at + MinMatch <= raw.size()) {
            const std::size_t limit = std::min<std::size_t>(MaxMatch, raw.size() - at);
            int candidate = head[Hash(raw, at)];
            for (int steps = 0;
                 candidate >= 0 && steps < MaxChainSteps && int(at) - candidate <= WindowSize;
                 ++steps, candidate = previous[std::size_t(candidate)]) {
                std::size_t length = 0;
                while (length < limit && raw[std::size_t(candidate) + length] == raw[at + length]) {
                    ++length;
                }
                if (int(length) > bestLength) {
                    bestLength = int(length);
                    bestDistance = int(at) - candidate;
                    if (length == limit) {
                        break;
                    }
                }
            }
        }
        if (bestLength >= MinMatch) {
            PutMatch(bits, bestLength, bestDistance);
            for (int i = 0; i < bestLength; ++i) {
                insert(at++);
            }
        } else {
            PutSymbol(bits, raw[at]);
            insert(at++);
        }
    }
    PutSymbol(bits, 256); // end of block
    bits.Flush();
    const std::uint32_t adler = Adler32(raw);
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(std::uint8_t(adler >> shift));
    }
    return out;
}

} // namespace art
