// A picture the renderer can draw: its pixel size is known at once (read from the file header), its
// pixels are decoded when a GPU renderer first needs them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace stage {

class Texture2D : public Ref {
public:
    enum class Filter { Nearest, Linear };

    // A texture for a picture file (resolved through Files). A missing or undecodable file gives the
    // 64 × 64 placeholder, one log line and isPlaceholder() == true.
    static Texture2D* createFromFile(const std::string& file);
    // A texture over pixels made in memory (labels, embedded particle pictures).
    static Texture2D* createWithImage(Image image, const std::string& key = "");
    // An empty texture of the given size whose pixels live only on the GPU (render targets).
    static Texture2D* createRenderTarget(int width, int height);

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isPlaceholder() const { return placeholder_; }
    bool isRenderTarget() const { return renderTarget_; }
    bool hasPremultipliedAlpha() const { return true; }
    void setFilter(Filter filter) { filter_ = filter; ++generation_; }
    Filter getFilter() const { return filter_; }

    // Premultiplied RGBA pixels, decoded on first use; nullptr for a render target.
    const Image* image() const;
    // Replaces the pixels (a label re-rendered); bumps the generation so the GPU copy is refreshed.
    void updateImage(Image image);
    // Changes whenever pixels or sampling change; a renderer re-uploads when it differs from its copy.
    uint64_t generation() const { return generation_; }

    // Slot for the GPU renderer's own handle (texture name, uploaded generation, framebuffer).
    struct GpuSlot {
        uint32_t texture = 0;
        uint32_t framebuffer = 0;
        uint64_t uploadedGeneration = 0;
        void* owner = nullptr;
        std::function<void(GpuSlot&)> release;  // set by the renderer; called when the texture dies
    };
    GpuSlot& gpu() const { return gpu_; }

    ~Texture2D() override;

private:
    Texture2D() = default;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
    bool renderTarget_ = false;
    Filter filter_ = Filter::Linear;
    mutable std::optional<Image> image_;
    mutable bool decodeTried_ = false;
    uint64_t generation_ = 1;
    mutable GpuSlot gpu_;
};

// Textures by file name. Removing one keeps it alive for the sprites still showing it.
class TextureCache {
public:
    static TextureCache& instance();
    // Never nullptr: a missing file yields a placeholder texture (cached under its name too).
    Texture2D* addImage(const std::string& file);
    Texture2D* getTextureForKey(const std::string& file) const;
    void addTexture(const std::string& key, Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace stage
