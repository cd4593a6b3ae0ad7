#include "imagefiles/IcoFile.h"

#include "imagefiles/PngFile.h"

namespace art {

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// BITMAPINFOHEADER, bottom-up BGRA pixels, then the 1-bit AND mask.
std::vector<std::uint8_t> EncodeEntry(const Image& picture) {
    std::vector<std::uint8_t> out;
    const int maskStride = ((picture.Width + 31) / 32) * 4;
    Put32(out, 40);
    Put32(out, std::uint32_t(picture.Width));
    Put32(out, std::uint32_t(picture.Height * 2)); // colour and mask together
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, std::uint32_t(picture.Width * picture.Height * 4 + maskStride * picture.Height));
    for (int i = 0; i < 4; ++i) {
        Put32(out, 0);
    }
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x) {
            Put32(out, picture.At(x, y)); // 0xAARRGGBB is B, G, R, A in memory order
        }
    }
    for (int y = picture.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < picture.Width; ++x) {
            if ((picture.At(x, y) >> 24) == 0) {
                row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodeIcoFile(const std::vector<Image>& pictures, IcoReader reader) {
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1); // icon
    Put16(out, unsigned(pictures.size()));
    std::vector<std::vector<std::uint8_t>> entries;
    for (const Image& picture : pictures) {
        const bool png = reader == IcoReader::Vista || picture.Width >= 256;
        entries.push_back(png ? EncodePngFile(picture) : EncodeEntry(picture));
    }
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out.push_back(std::uint8_t(pictures[i].Width >= 256 ? 0 : pictures[i].Width));
        out.push_back(std::uint8_t(pictures[i].Height >= 256 ? 0 : pictures[i].Height));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, std::uint32_t(entries[i].size()));
        Put32(out, offset);
        offset += std::uint32_t(entries[i].size());
    }
    for (const auto& entry : entries) {
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return out;
}

} // namespace art
