// The live particles as textured quads (two triangles each), ready for one draw command.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/particle/FastTrig.h"
#include "engine/particle/Particle.h"
#include "engine/render/Renderer.h"

namespace stage {

class ParticleQuads {
public:
    // `parentToWorld` places the birth origins (kept in the parent's space); the linear part of
    // `nodeToParent` (the system's current scale and rotation) applies to each particle's offset
    // and size. `tint` multiplies every particle's colour (node colour and opacity); the result is
    // premultiplied.
    void build(const std::vector<Particle>& particles, const AffineTransform& parentToWorld,
               const AffineTransform& nodeToParent, const Color4F& tint);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    std::size_t quadCount() const { return vertices_.size() / 4; }
    // Indices for the quads built last (the index list may be longer; it only grows).
    std::size_t indexCount() const { return quadCount() * 6; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<SineCosine> turns_;  // scratch, kept to avoid an allocation per frame
};

}  // namespace stage
