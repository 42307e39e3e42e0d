// Atlas files: text through Files, page pictures through the texture cache. Kept apart from the text
// reader so that code reading atlas text needs no textures.
#include "engine/base/Log.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/Atlas.h"

namespace stage {

Atlas* Atlas::createFromFile(const std::string& file) {
    std::optional<std::string> text = Files::instance().readText(file);
    if (!text) {
        Log::missing("atlas", file);
        return nullptr;
    }
    Atlas* atlas = createFromText(*text, folderOf(file, TrailingSlash::Dropped), file);
    return atlas->loadPageTextures(file) ? atlas : nullptr;
}

bool Atlas::loadPageTextures(const std::string& atlasFile) {
    for (AtlasPage& page : pages_) {
        if (!Files::instance().exists(page.path)) {
            Log::missing("atlas", page.path, "a page picture of " + atlasFile);
            return false;
        }
        page.texture = TextureCache::instance().addImage(page.path);
        bool smooth = page.magFilter != AtlasFilter::Nearest;
        page.texture->setFilter(smooth ? Texture2D::Filter::Linear : Texture2D::Filter::Nearest);
        // Older exporters may leave the size out; the picture knows it.
        if (page.width <= 0 || page.height <= 0) {
            page.width = page.texture->getPixelsWide();
            page.height = page.texture->getPixelsHigh();
        }
    }
    return true;
}

}  // namespace stage
