// Atlas files: text through Files, page pictures through the texture cache. Kept apart from the text
// reader so that code reading atlas text needs no textures.
#include "engine/base/Log.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/Files.h"
#include "engine/render/Utf8.h"
#include "engine/skeleton/Atlas.h"

namespace stage {

namespace {

// One placeholder picture for every attachment that has no pixels of its own.
Texture2D* placeholderTexture() {
    static const std::string kKey = "(skeleton placeholder)";
    TextureCache& cache = TextureCache::instance();
    if (Texture2D* texture = cache.getTextureForKey(kKey)) return texture;
    Texture2D* texture = Texture2D::createWithImage(Image::placeholder(), kKey);
    cache.addTexture(kKey, texture);
    return texture;
}

// Atlas files are plain text; a picture or other binary file under an atlas name is not one.
bool isText(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f) return false;
    }
    return utf8::sanitize(text).size() == text.size();
}

}  // namespace

Atlas* Atlas::createFromFile(const std::string& file) {
    std::optional<std::string> text = Files::instance().readText(file);
    if (!text) {
        Log::missing("atlas", file);
        return createPlaceholder(file);
    }
    if (!isText(*text)) {
        Log::missing("atlas", file, "not atlas text");
        return createPlaceholder(file);
    }
    std::string complaint;
    Atlas* atlas = parse(*text, folderOf(file, TrailingSlash::Dropped), file, complaint);
    // An empty or damaged file: one line for the file, not one per attachment that finds nothing.
    if (atlas->regions_.empty()) {
        Log::missing("atlas", file, "no regions in it" + (complaint.empty() ? std::string() : "; " + complaint));
        return createPlaceholder(file);
    }
    if (!complaint.empty()) Log::warning("atlas", "%s: %s", file.c_str(), complaint.c_str());
    atlas->loadPageTextures(file);
    return atlas;
}

Atlas* Atlas::createPlaceholder(const std::string& name) {
    auto* atlas = new Atlas();
    atlas->name_ = name;
    atlas->placeholder_ = true;
    atlas->drawsFromFiles_ = true;
    atlas->autorelease();
    return atlas;
}

const AtlasRegion& Atlas::placeholderRegion() {
    if (drawsFromFiles_ && !placeholderPage_.texture) placeholderPage_.texture = placeholderTexture();
    return placeholderRegion_;
}

void Atlas::loadPageTextures(const std::string& atlasFile) {
    drawsFromFiles_ = true;
    for (AtlasPage& page : pages_) {
        // Logged here first so that the line says whose page it is; the cache then gives the placeholder.
        if (!Files::instance().exists(page.path))
            Log::missing("picture", page.path, "a page of " + atlasFile + "; its regions are drawn as boxes");
        page.texture = TextureCache::instance().addImage(page.path);
        page.placeholder = page.texture->isPlaceholder();
        bool smooth = page.magFilter != AtlasFilter::Nearest;
        page.texture->setFilter(smooth ? Texture2D::Filter::Linear : Texture2D::Filter::Nearest);
        // Older exporters may leave the size out; the picture knows it.
        if (page.width <= 0 || page.height <= 0) {
            page.width = page.texture->getPixelsWide();
            page.height = page.texture->getPixelsHigh();
        }
    }
}

}  // namespace stage
