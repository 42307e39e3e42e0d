/*
 * Turns PNG and JPEG bytes into RGBA8 pixels and writes such pixels back out as PNG. The size
 * readers walk the file headers by hand, and decode runs them first, so bytes that neither
 * recognises do not reach SDL_image. Decoded pixels start with straight alpha; premultiplyAlpha
 * converts them in place, and savePng consults the same flag to decide whether to divide the alpha
 * back out. Bad input and failed library calls come back as nullopt or false.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstring>

namespace stage {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Most significant byte first, as PNG stores its integers: 00 00 01 40 gives 320. Each byte is
// widened to unsigned before the shift, so a top byte of 0x80 or more does not run into an int's
// sign bit.
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t bigEndian16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

std::optional<std::pair<int, int>> peekPng(const std::vector<uint8_t>& bytes) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, 8) != 0) return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // Width starts at 16, after 8 signature bytes, 4 of chunk length and 4 of chunk name; the
    // 24-byte minimum above covers both reads.
    uint32_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
    // The upper limit keeps both values within the int result.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool isStartOfFrame(uint8_t marker) {
    // SOF0–SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps from marker to marker, starting just after the start-of-image marker, until a frame header
// turns up. Running out of bytes first gives nullopt.
std::optional<std::pair<int, int>> peekJpeg(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        uint8_t marker = bytes[at + 1];
        // Only one byte is skipped, because the second 0xFF may itself begin the real marker: FF
        // FF C0 is read as FF C0 on the next pass.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or scan data before any frame
        std::size_t length = bigEndian16(bytes.data() + at + 2);
        // The length includes its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (at + 9 > bytes.size()) return std::nullopt;
            // Height comes before width, the reverse of PNG. It sits at offset 5, after two marker
            // bytes, two length bytes and one of precision.
            int height = bigEndian16(bytes.data() + at + 5), width = bigEndian16(bytes.data() + at + 7);
            if (width == 0 || height == 0) return std::nullopt;
            return std::pair{width, height};
        }
        // The extra 2 is the marker, which the length leaves out: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// Adding 127 rounds to nearest instead of down: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
// not 100.
uint8_t premultiplyChannel(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }
// At alpha 0 the colour is lost, so black is returned and the division avoided. A colour larger
// than its alpha would overflow a byte: 200 at alpha 100 works out at 510 and is clamped to 255.
uint8_t unpremultiplyChannel(uint8_t channel, uint8_t alpha) {
    if (alpha == 0) return 0;
    unsigned value = (channel * 255u + alpha / 2u) / alpha;
    return static_cast<uint8_t>(value > 255u ? 255u : value);
}

// Kept apart from the caller so that nothing but libpng's own state lives across its longjmp.
bool writePngRows(std::FILE* file, int width, int height, bool alpha, const uint8_t* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, which then returns nonzero and leads
    // to the shared cleanup. The jump point must be set before any of the writing calls below.
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rows + static_cast<std::size_t>(y) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::pair<int, int>> Image::peekSize(const std::vector<uint8_t>& bytes) {
    if (auto size = peekPng(bytes)) return size;
    return peekJpeg(bytes);
}

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes) {
    if (!peekSize(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 1 makes SDL_image close the stream, whether or not loading succeeds.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) return std::nullopt;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any endianness, so rows can be copied
    // without swizzling.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;

    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Copied row by row because the surface's pitch may include padding beyond width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + y * rowBytes, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image Image::placeholder() {
    constexpr int kSize = 64, kSquare = 8;
    constexpr uint8_t kMagenta[4] = {255, 0, 255, 255}, kGrey[4] = {128, 128, 128, 255};
    Image image;
    image.width = image.height = kSize;
    image.premultiplied = true;  // opaque: the same either way
    image.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The parity of the square's column plus row picks the colour: pixel (0, 0) is
            // magenta, (8, 0) grey and (8, 8) magenta again.
            const uint8_t* colour = ((x / kSquare + y / kSquare) % 2 == 0) ? kMagenta : kGrey;
            std::memcpy(image.rgba.data() + (y * kSize + x) * 4, colour, 4);
        }
    return image;
}

void Image::premultiplyAlpha() {
    // A second multiplication would darken translucent pixels again, so the flag makes repeated
    // calls do nothing.
    if (premultiplied) return;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t alpha = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = premultiplyChannel(rgba[i + c], alpha);
    }
    premultiplied = true;
}

bool Image::savePng(const std::string& path, bool keepAlpha) const {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // PNG stores straight alpha; without alpha the premultiplied colour is the picture over black.
    const int channels = keepAlpha ? 4 : 3;
    std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(width) * height; ++pixel) {
        const uint8_t* in = rgba.data() + pixel * 4;
        uint8_t* out = rows.data() + pixel * channels;
        for (int c = 0; c < 3; ++c) out[c] = keepAlpha && premultiplied ? unpremultiplyChannel(in[c], in[3]) : in[c];
        if (keepAlpha) out[3] = in[3];
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = writePngRows(file, width, height, keepAlpha, rows.data());
    // fclose stands first so the file is closed even after a failed write; its result also reveals
    // buffered data that could not be flushed.
    return std::fclose(file) == 0 && written;
}

}  // namespace stage
