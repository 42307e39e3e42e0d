// Stand-in particle files: a property list with the full emitter key set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entry.h"
#include "MakeContext.h"

namespace assetgen {

std::vector<Output> makeParticle(const Entry& entry, const ParticleSpec& spec, MakeContext& context);

// The texture a particle file embeds: a soft white dot, PNG, gzip'd, base64 (as emitter designers store it).
std::string embeddedTexture();

// The name an embedded texture is cached under by readers; chosen so that no pack file can shadow it.
std::string embeddedTextureName(const std::string& plistName);

}  // namespace assetgen
