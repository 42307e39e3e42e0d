// Four corners drawn as two triangles: the shape of sprites and colour layers.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace stage {

struct Quad {
    // Bottom-left, bottom-right, top-left, top-right.
    Vertex vertices[4];

    // The rectangle's corners (node space) carried to the world.
    void setCorners(const Rect& rect, const AffineTransform& nodeToWorld);
    // Tint times opacity, premultiplied as the pictures are.
    void setColor(const Color3B& color, uint8_t opacity);
    // Texture coordinates of the left/right columns and bottom/top rows.
    void setTexCoords(float left, float right, float bottom, float top);
    void submit(Renderer& renderer, Texture2D* texture, ProgramState* program, const BlendFunc& blend) const;
};

}  // namespace stage
