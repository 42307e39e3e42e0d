/*
 * Encodes an image's RGBA pixels as PNG in memory with libpng's simplified API, and throws with
 * libpng's message when encoding fails.
 */
#include "PngEncoder.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace assetgen {

std::vector<std::uint8_t> encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    // The bound lets one pass do: libpng writes straight into our buffer.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(png));
    png_alloc_size_t size = bytes.size();
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    // The buffer was sized for the worst case; size now holds the bytes really written.
    bytes.resize(size);
    png_image_free(&png);
    return bytes;
}

}  // namespace assetgen
