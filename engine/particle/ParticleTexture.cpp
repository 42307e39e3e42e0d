/*
 * Picks the texture for a particle system by trying sources in order of preference and reporting a
 * missing picture only when all of them fail. Textures made here are registered in the
 * TextureCache under a key, so later calls find them there. They are created from a known size
 * plus a function that produces the pixels on demand.
 */
#include "engine/particle/ParticleTexture.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/particle/EmbeddedPicture.h"
#include "engine/particle/EmitterConfig.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Texture.h"

namespace stage {

namespace {

constexpr const char* kWhiteDotKey = "<particle white dot>";
constexpr int kWhiteDotSize = 16;

// A soft round dot: white, its alpha falling off towards the rim.
Image whiteDot() {
    Image image;
    image.width = image.height = kWhiteDotSize;
    // Makes all pixels opaque white; the loop below then rewrites only the fourth byte of each,
    // its alpha.
    image.rgba.assign(static_cast<std::size_t>(kWhiteDotSize * kWhiteDotSize * 4), 255);
    // 7.5, midway between pixels 7 and 8, so the dot is symmetric.
    const float centre = (kWhiteDotSize - 1) * 0.5f;
    for (int y = 0; y < kWhiteDotSize; ++y) {
        for (int x = 0; x < kWhiteDotSize; ++x) {
            const float distance = std::hypot(x - centre, y - centre) / (kWhiteDotSize * 0.5f);
            // Pixel (0, 7) has a squared distance of 56.5 / 64, so its alpha is 0.117, stored as
            // 30. In the corners the square exceeds 1, and without the lower bound a negative
            // value would reach the conversion to uint8_t.
            const float alpha = std::fmax(0.0f, 1.0f - distance * distance);
            image.rgba[static_cast<std::size_t>((y * kWhiteDotSize + x) * 4 + 3)] =
                static_cast<uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    return image;
}

// The embedded picture, decoded, or nullptr with the reason in `why`.
Texture2D* embeddedTexture(const EmitterConfig& config, const std::string& key, std::string& why) {
    TextureCache& cache = TextureCache::instance();
    // A placeholder under this key does not count as a hit, so the embedded picture still gets its
    // chance.
    if (Texture2D* cached = cache.getTextureForKey(key); cached && !cached->isPlaceholder()) return cached;
    std::optional<std::vector<uint8_t>> bytes = unpackEmbeddedPicture(config.textureImageData, why);
    if (!bytes) return nullptr;
    // The texture needs its size now, though its pixels come later; this must also happen before
    // the bytes are moved into the lambda.
    std::optional<std::pair<int, int>> size = Image::peekSize(*bytes);
    if (!size) {
        why = "textureImageData holds no PNG or JPEG picture";
        return nullptr;
    }
    // The packed picture is kept, not its pixels: they are decoded only when a GPU renderer needs them.
    Texture2D* texture = Texture2D::createWithSource(
        size->first, size->second, [packed = std::move(*bytes)] { return Image::decode(packed); }, key);
    cache.addTexture(key, texture);
    return texture;
}

}  // namespace

Texture2D* loadParticleTexture(const EmitterConfig& config, const std::string& plistFile) {
    Files& files = Files::instance();
    const std::string& name = config.textureFileName;
    if (!name.empty()) {
        // "fx/fire.plist" with "spark.png" gives "fx/spark.png".
        const std::string besideThePlist = folderOf(plistFile, TrailingSlash::Kept) + name;
        if (files.exists(besideThePlist)) return TextureCache::instance().addImage(besideThePlist);
        // Equal paths would only repeat the check above.
        if (besideThePlist != name && files.exists(name)) return TextureCache::instance().addImage(name);
    }

    // The cache key is the texture's file name, so every system of the same file shares one decode.
    const std::string key = name.empty() ? plistFile + " (embedded picture)" : name;
    // Reported as it is when there is no embedded data; otherwise embeddedTexture replaces it with
    // its own reason on failure.
    std::string why = "no textureImageData";
    if (!config.textureImageData.empty())
        if (Texture2D* texture = embeddedTexture(config, key, why)) return texture;
    const char* where = name.empty() ? "no textureFileName" : "no such file beside the particle file";
    Log::missing("picture", key, std::string(where) + ", " + why + "; a white dot stands in");
    return whiteDotTexture();
}

Texture2D* whiteDotTexture() {
    TextureCache& cache = TextureCache::instance();
    // If the cache no longer holds the dot, the next call simply makes it again.
    if (Texture2D* cached = cache.getTextureForKey(kWhiteDotKey)) return cached;
    Texture2D* texture = Texture2D::createWithSource(kWhiteDotSize, kWhiteDotSize, [] { return whiteDot(); }, kWhiteDotKey);
    cache.addTexture(kWhiteDotKey, texture);
    return texture;
}

}  // namespace stage
