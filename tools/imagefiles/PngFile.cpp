#include "imagefiles/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace art {

namespace {

// Frees what libpng holds for one picture, whether it finished or failed.
struct PngImage {
    png_image Info{};

    PngImage() { Info.version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&Info); }
};

[[noreturn]] void Fail(const char* what, const png_image& image) {
    throw std::runtime_error(std::string(what) + ": " + image.message);
}

} // namespace

std::vector<std::uint8_t> EncodePngFile(const Image& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.Pixels.size() * 4);
    for (std::uint32_t pixel : picture.Pixels) {
        rgba.push_back(std::uint8_t(pixel >> 16));
        rgba.push_back(std::uint8_t(pixel >> 8));
        rgba.push_back(std::uint8_t(pixel));
        rgba.push_back(std::uint8_t(pixel >> 24));
    }
    PngImage image;
    image.Info.width = png_uint_32(picture.Width);
    image.Info.height = png_uint_32(picture.Height);
    image.Info.format = PNG_FORMAT_RGBA;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image.Info, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        Fail("cannot encode PNG", image.Info);
    }
    std::vector<std::uint8_t> file(size);
    if (!png_image_write_to_memory(&image.Info, file.data(), &size, 0, rgba.data(), 0, nullptr)) {
        Fail("cannot encode PNG", image.Info);
    }
    file.resize(size);
    return file;
}

Image DecodePngFile(const std::vector<std::uint8_t>& file) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image.Info, file.data(), file.size())) {
        Fail("cannot read PNG", image.Info);
    }
    image.Info.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image.Info));
    if (!png_image_finish_read(&image.Info, nullptr, rgba.data(), 0, nullptr)) {
        Fail("cannot read PNG", image.Info);
    }
    Image picture(int(image.Info.width), int(image.Info.height));
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        picture.Pixels[i] =
            std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
    }
    return picture;
}

} // namespace art
