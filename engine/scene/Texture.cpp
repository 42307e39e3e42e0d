/*
 * Creates textures from files, memory, deferred sources or as render targets, and manages when
 * their pixels are held. A file texture starts with only its size and a source that decodes it.
 * image() runs the source on demand and keeps the result until dropPixels() forgets it, after
 * which the next image() call makes it again. updateImage() replaces pixels, size and source
 * together and moves the generation on.
 */
#include "engine/scene/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {

namespace {

std::optional<Image> decodeFile(const std::string& file) {
    std::optional<std::vector<uint8_t>> bytes = Files::instance().readBytes(file);
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

}  // namespace

Texture2D* Texture2D::createFromFile(const std::string& file) {
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->path_ = file;
    // The size is in the header, so a prefix is enough; image() reads the whole file to decode it.
    // A JPEG's size marker can sit past the prefix (after a large EXIF block): then read it all.
    constexpr std::size_t kHeaderBytes = 64 * 1024;
    std::optional<std::vector<uint8_t>> bytes = Files::instance().readPrefix(file, kHeaderBytes);
    std::optional<std::pair<int, int>> size = bytes ? Image::peekSize(*bytes) : std::nullopt;
    // Only a prefix filled to the limit can have cut the size off. A shorter result was already
    // the whole file, so reading again would find nothing new.
    if (!size && bytes && bytes->size() == kHeaderBytes) {
        bytes = Files::instance().readBytes(file);
        size = bytes ? Image::peekSize(*bytes) : std::nullopt;
    }
    if (size) {
        texture->width_ = size->first;
        texture->height_ = size->second;
        // The name is captured by value because the source outlives this call.
        texture->source_ = [file] { return decodeFile(file); };
    } else {
        Log::missing("picture", file, bytes ? "not a PNG or JPEG picture" : "");
        texture->placeholder_ = true;
        // No source is set here, so dropPixels() leaves the placeholder in place.
        texture->image_ = Image::placeholder();
        texture->width_ = texture->image_->width;
        texture->height_ = texture->image_->height;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithImage(Image image, const std::string& key, PixelSource source) {
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->path_ = key;
    texture->updateImage(std::move(image), std::move(source));
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSource(int width, int height, PixelSource source, const std::string& key) {
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->path_ = key;
    texture->width_ = width;
    texture->height_ = height;
    texture->source_ = std::move(source);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->width_ = width;
    texture->height_ = height;
    texture->renderTarget_ = true;
    texture->autorelease();
    return texture;
}

// Const for callers, yet it may fill image_ and clear source_, which are mutable for this reason.
// With neither pixels nor a source it returns nullptr.
const Image* Texture2D::image() const {
    if (renderTarget_) return nullptr;
    if (!image_ && source_) {
        image_ = source_();
        if (image_) {
            image_->premultiplyAlpha();
        } else {
            // The header looked right but the pixels do not come: show the placeholder at that size.
            Log::missing("picture", path_, "cannot be decoded");
            image_ = Image::placeholder();
            // Clearing the source keeps dropPixels() from discarding the placeholder, so a failed
            // decode is neither retried nor logged again.
            source_ = nullptr;
        }
    }
    return image_ ? &*image_ : nullptr;
}

void Texture2D::dropPixels() {
    if (source_) image_.reset();
}

void Texture2D::updateImage(Image image, PixelSource source) {
    image.premultiplyAlpha();
    // The size is read before the move below gives the image away.
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    source_ = std::move(source);
    ++generation_;
}

Texture2D::~Texture2D() {
    // The slot's callback is empty until a renderer sets it, and calling an empty std::function
    // would throw.
    if (gpu_.release) gpu_.release(gpu_);
}

}  // namespace stage
