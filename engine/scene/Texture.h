// A picture the renderer can draw: its pixel size is known at once (read from the file header), its
// pixels are decoded when a GPU renderer needs them and dropped again once it has its own copy.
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
    // Makes a texture's pixels again when the GPU needs them; nullopt when they cannot be made.
    using PixelSource = std::function<std::optional<Image>()>;

    // A texture over pixels made in memory. With a source they are dropped once uploaded and made
    // again if needed (labels); without, they are kept, since nothing could make them again.
    static Texture2D* createWithImage(Image image, const std::string& key = "", PixelSource source = {});
    // A texture of a known size whose pixels are made only when a GPU renderer needs them.
    static Texture2D* createWithSource(int width, int height, PixelSource source, const std::string& key = "");
    // An empty texture of the given size whose pixels live only on the GPU (render targets).
    static Texture2D* createRenderTarget(int width, int height);

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isPlaceholder() const { return placeholder_; }
    bool isRenderTarget() const { return renderTarget_; }
    bool hasPremultipliedAlpha() const { return true; }
    void setFilter(Filter filter) { filter_ = filter; }
    Filter getFilter() const { return filter_; }

    // Premultiplied RGBA pixels, made on use (decoded, drawn) when not held; nullptr for a render target.
    const Image* image() const;
    // Whether the pixels are held in memory now.
    bool holdsPixels() const { return image_.has_value(); }
    // Forgets the pixels when they can be made again; the GPU renderer calls it after uploading.
    void dropPixels();
    // Replaces the pixels (a label re-rendered); bumps the generation so the GPU copy is refreshed.
    // The source, if any, makes these same pixels again.
    void updateImage(Image image, PixelSource source = {});
    // Changes whenever the pixels change; a renderer re-uploads when it differs from its copy.
    uint64_t generation() const { return generation_; }

    // Slot for the GPU renderer's own handle (texture name, uploaded generation, framebuffer).
    struct GpuSlot {
        uint32_t texture = 0;
        uint32_t framebuffer = 0;
        uint64_t uploadedGeneration = 0;
        int sampling = -1;  // the Filter last applied to the GPU copy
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
    mutable PixelSource source_;  // cleared when it fails: the placeholder then stays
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
