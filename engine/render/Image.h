// Decoded pictures (RGBA8, rows top to bottom) and the cheap size-only read of a picture file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;   // width * height * 4 bytes, top row first
    bool premultiplied = false;

    // Decodes PNG or JPEG bytes (detected by content); nullopt when they are not a picture.
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes);
    // Reads only the pixel size from a PNG or JPEG header, without decoding.
    static std::optional<std::pair<int, int>> peekSize(const std::vector<uint8_t>& bytes);
    // The 64 × 64 magenta-grey box shown in place of a missing picture.
    static Image placeholder();

    void premultiplyAlpha();
    // Writes a PNG; with keepAlpha false the alpha channel is dropped (RGB).
    bool savePng(const std::string& path, bool keepAlpha = true) const;
};

}  // namespace stage
