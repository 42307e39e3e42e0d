// Finds the picture a particle file asks for: the file next to the plist, else the picture embedded
// in it, else a small white dot.
#pragma once

#include <string>

namespace stage {

struct EmitterConfig;
class Texture2D;

// `plistFile` is the particle file's name as the game gave it; textureFileName is taken relative to
// its folder (then as it is). The embedded picture is unpacked once and cached in the TextureCache
// under the texture file name; its pixels are decoded only when a GPU renderer needs them. With
// neither, a white dot stands in and the picture is reported missing. nullptr only when out of memory.
Texture2D* loadParticleTexture(const EmitterConfig& config, const std::string& plistFile);

// The soft white dot that stands in for a missing particle picture (shared, cached).
Texture2D* whiteDotTexture();

}  // namespace stage
