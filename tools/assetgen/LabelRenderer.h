// Writes a file name into a box of a picture, wrapped and shrunk until it fits.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "Image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class LabelRenderer {
public:
    // Without a usable face every draw() does nothing (pictures come out without text).
    explicit LabelRenderer(const std::filesystem::path& face);
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    bool usable() const { return usable_; }

    // Centres text in area; gives up (draws nothing, returns false) when even the smallest size does not fit.
    // Safe to call from several threads: the font library is not, so calls take turns.
    bool draw(Image& image, PixelRect area, const std::string& text, Rgba colour);

private:
    TTF_Font* fontOfSize(int points);

    std::filesystem::path face_;
    bool usable_{false};
    std::mutex mutex_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace assetgen
