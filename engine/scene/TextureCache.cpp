/*
 * Shares one texture per file name, loading it on the first request and holding it through a
 * RefPtr. Names are compared exactly, so two spellings of one path make two entries.
 */
#include "engine/scene/Texture.h"

namespace stage {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = getTextureForKey(file)) return cached;
    Texture2D* texture = Texture2D::createFromFile(file);
    // A failed allocation is not stored, so a later request tries again.
    if (texture) textures_[file] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture) textures_[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& file) { textures_.erase(file); }

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace stage
