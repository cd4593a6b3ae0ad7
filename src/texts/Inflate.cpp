#include "texts/Inflate.h"

#include <array>
#include <utility>

namespace texts {

namespace {

// The stream's bits, least significant first within each byte.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next `count` bits (at most 16) as a number, the first the lowest; false past the end.
    bool Read(int count, unsigned& value) {
        while (held_ < count) {
            if (at_ == bytes_.size()) {
                return false;
            }
            bits_ |= std::uint32_t(bytes_[at_++]) << held_;
            held_ += 8;
        }
        value = bits_ & ((1u << count) - 1);
        bits_ >>= count;
        held_ -= count;
        return true;
    }

    // Drops what is left of the byte under way: fewer than eight bits are ever held
    // between reads, and they are that byte's.
    void ToByteBoundary() {
        bits_ = 0;
        held_ = 0;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::uint32_t bits_ = 0;
    int held_ = 0;
};

constexpr int MaxCodeLength = 15;

// A canonical Huffman code, from the length of each symbol's code (0 for none).
class Huffman {
public:
    // False for lengths that give more codes than there is room for.
    bool Build(const std::uint8_t* lengths, int symbols) {
        counts_.fill(0);
        for (int symbol = 0; symbol < symbols; ++symbol) {
            ++counts_[lengths[symbol]];
        }
        counts_[0] = 0;
        int left = 1;
        for (int length = 1; length <= MaxCodeLength; ++length) {
            left = left * 2 - counts_[length];
            if (left < 0) {
                return false;
            }
        }
        std::array<std::uint16_t, MaxCodeLength + 1> next{};
        for (int length = 1; length < MaxCodeLength; ++length) {
            next[length + 1] = std::uint16_t(next[length] + counts_[length]);
        }
        for (int symbol = 0; symbol < symbols; ++symbol) {
            if (lengths[symbol] != 0) {
                symbols_[next[lengths[symbol]]++] = std::uint16_t(symbol);
            }
        }
        return true;
    }

    // The next symbol, read a bit at a time; -1 past the end or on a code not in use.
    int Decode(BitReader& in) const {
        int code = 0;  // the bits read so far
        int first = 0; // the first code of the current length
        int index = 0; // the first symbol of the current length
        for (int length = 1; length <= MaxCodeLength; ++length) {
            unsigned bit;
            if (!in.Read(1, bit)) {
                return -1;
            }
            code |= int(bit);
            const int count = counts_[length];
            if (code - first < count) {
                return symbols_[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<std::uint16_t, MaxCodeLength + 1> counts_{};
    std::array<std::uint16_t, 288> symbols_{};
};

constexpr std::uint16_t LengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t LengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t DistanceBase[] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t DistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
public:
    Inflater(std::span<const std::uint8_t> packed, std::size_t size) : in_(packed), size_(size) {
        out_.reserve(size);
    }

    std::optional<std::u8string> Run() {
        unsigned last = 0;
        while (last == 0) {
            unsigned type;
            if (!in_.Read(1, last) || !in_.Read(2, type)) {
                return std::nullopt;
            }
            const bool read = type == 0   ? Stored()
                              : type == 1 ? Fixed()
                              : type == 2 ? Dynamic()
                                          : false;
            if (!read) {
                return std::nullopt;
            }
        }
        if (out_.size() != size_) {
            return std::nullopt;
        }
        return std::move(out_);
    }

private:
    bool Put(char8_t byte) {
        if (out_.size() == size_) {
            return false;
        }
        out_ += byte;
        return true;
    }

    bool Stored() {
        in_.ToByteBoundary();
        unsigned length, complement;
        if (!in_.Read(16, length) || !in_.Read(16, complement) ||
            length != (~complement & 0xffff)) {
            return false;
        }
        for (unsigned i = 0; i < length; ++i) {
            unsigned byte;
            if (!in_.Read(8, byte) || !Put(char8_t(byte))) {
                return false;
            }
        }
        return true;
    }

    bool Fixed() {
        std::uint8_t lengths[288 + 30];
        for (int symbol = 0; symbol < 288; ++symbol) {
            lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        }
        for (int symbol = 288; symbol < 288 + 30; ++symbol) {
            lengths[symbol] = 5;
        }
        return literals_.Build(lengths, 288) && distances_.Build(lengths + 288, 30) && Codes();
    }

    bool Dynamic() {
        unsigned literalCount, distanceCount, lengthCodeCount;
        if (!in_.Read(5, literalCount) || !in_.Read(5, distanceCount) ||
            !in_.Read(4, lengthCodeCount)) {
            return false;
        }
        literalCount += 257;
        distanceCount += 1;
        lengthCodeCount += 4;
        if (literalCount > 286 || distanceCount > 30) {
            return false;
        }
        // The lengths of the code the literals' and distances' code lengths come in.
        constexpr std::uint8_t Order[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::uint8_t lengthCodeLengths[19] = {};
        for (unsigned i = 0; i < lengthCodeCount; ++i) {
            unsigned length;
            if (!in_.Read(3, length)) {
                return false;
            }
            lengthCodeLengths[Order[i]] = std::uint8_t(length);
        }
        Huffman lengthCode;
        if (!lengthCode.Build(lengthCodeLengths, 19)) {
            return false;
        }
        // The literals' lengths, then the distances', as one run.
        std::uint8_t lengths[286 + 30];
        const unsigned total = literalCount + distanceCount;
        for (unsigned at = 0; at < total;) {
            const int symbol = lengthCode.Decode(in_);
            if (symbol < 0) {
                return false;
            }
            if (symbol < 16) {
                lengths[at++] = std::uint8_t(symbol);
                continue;
            }
            // 16 repeats the length before 3 to 6 times; 17 and 18 put 3 to 10 and 11 to
            // 138 zeros.
            unsigned repeat;
            if (!in_.Read(symbol == 16   ? 2
                          : symbol == 17 ? 3
                                         : 7,
                          repeat) ||
                (symbol == 16 && at == 0)) {
                return false;
            }
            repeat += symbol == 18 ? 11 : 3;
            if (at + repeat > total) {
                return false;
            }
            const std::uint8_t length = symbol == 16 ? lengths[at - 1] : 0;
            while (repeat-- > 0) {
                lengths[at++] = length;
            }
        }
        return lengths[256] != 0 && literals_.Build(lengths, int(literalCount)) &&
               distances_.Build(lengths + literalCount, int(distanceCount)) && Codes();
    }

    // Literals and copies of what came before, up to the end of the block.
    bool Codes() {
        for (;;) {
            const int symbol = literals_.Decode(in_);
            if (symbol < 0 || symbol > 285) {
                return false;
            }
            if (symbol < 256) {
                if (!Put(char8_t(symbol))) {
                    return false;
                }
                continue;
            }
            if (symbol == 256) {
                return true;
            }
            unsigned lengthExtra, distanceExtra;
            if (!in_.Read(LengthExtra[symbol - 257], lengthExtra)) {
                return false;
            }
            const unsigned length = LengthBase[symbol - 257] + lengthExtra;
            // A distance code is below 30: no more are built, so codes 30 and 31 of the
            // fixed code are not in use.
            const int code = distances_.Decode(in_);
            if (code < 0 || !in_.Read(DistanceExtra[code], distanceExtra)) {
                return false;
            }
            const std::size_t distance = DistanceBase[code] + distanceExtra;
            if (distance > out_.size()) {
                return false;
            }
            for (unsigned i = 0; i < length; ++i) {
                if (!Put(out_[out_.size() - distance])) {
                    return false;
                }
            }
        }
    }

    BitReader in_;
    std::size_t size_;
    std::u8string out_;
    Huffman literals_;
    Huffman distances_;
};

} // namespace

std::optional<std::u8string> Inflate(std::span<const std::uint8_t> packed, std::size_t size) {
    return Inflater(packed, size).Run();
}

} // namespace texts
