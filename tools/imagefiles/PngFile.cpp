#include "imagefiles/PngFile.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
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

// What libpng's writer holds, freed whether it finished or failed.
struct PngWriter {
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;

    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&Png, &Info); }
};

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto& file = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + length);
}

// libpng reports a failure by a long jump back to here, so nothing in this function
// has a destructor to skip.
bool WriteRows(const PngWriter& writer, png_bytepp rows, const Image& picture, int filters) {
    if (setjmp(png_jmpbuf(writer.Png))) {
        return false;
    }
    png_set_IHDR(writer.Png, writer.Info, png_uint_32(picture.Width), png_uint_32(picture.Height),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(writer.Png, writer.Info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(writer.Png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_level(writer.Png, Z_BEST_COMPRESSION);
    png_write_info(writer.Png, writer.Info);
    png_write_image(writer.Png, rows);
    png_write_end(writer.Png, nullptr);
    return true;
}

std::vector<std::uint8_t> Encode(std::vector<std::uint8_t>& rgba, const Image& picture,
                                 int filters) {
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.Height; ++y) {
        rows.push_back(rgba.data() + std::size_t(y) * std::size_t(picture.Width) * 4);
    }
    std::vector<std::uint8_t> file;
    PngWriter writer;
    if (!writer.Info) {
        throw std::runtime_error("cannot encode PNG: out of memory");
    }
    png_set_write_fn(writer.Png, &file, Append, nullptr);
    if (!WriteRows(writer, rows.data(), picture, filters)) {
        throw std::runtime_error("cannot encode PNG");
    }
    return file;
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
    // Flat drawn art packs smallest unfiltered, a photograph with a filter chosen row by
    // row; the smaller of the two is kept, at the strongest compression.
    std::vector<std::uint8_t> unfiltered = Encode(rgba, picture, PNG_FILTER_NONE);
    std::vector<std::uint8_t> filtered = Encode(rgba, picture, PNG_ALL_FILTERS);
    return unfiltered.size() <= filtered.size() ? unfiltered : filtered;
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
