/*
 * Fills four vertices and hands them to the renderer as one indexed draw. The three setters write
 * different fields of the same vertices in the same corner order, so they can run in any order, as
 * long as all come before submit.
 */
#include "engine/scene/Quad.h"

namespace stage {

namespace {
// The triangles share the diagonal from bottom-right to top-left and wind the same way.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
}

void Quad::setCorners(const Rect& rect, const AffineTransform& nodeToWorld) {
    vertices[0].position = nodeToWorld.apply(Vec2{rect.getMinX(), rect.getMinY()});
    vertices[1].position = nodeToWorld.apply(Vec2{rect.getMaxX(), rect.getMinY()});
    vertices[2].position = nodeToWorld.apply(Vec2{rect.getMinX(), rect.getMaxY()});
    vertices[3].position = nodeToWorld.apply(Vec2{rect.getMaxX(), rect.getMaxY()});
}

void Quad::setColor(const Color3B& color, uint8_t opacity) {
    // The product is computed as int, so it cannot overflow, and the division truncates: 200 at
    // opacity 128 gives 25600 / 255 = 100.
    auto premultiply = [opacity](uint8_t channel) { return static_cast<uint8_t>(channel * opacity / 255); };
    Color4B premultiplied{premultiply(color.r), premultiply(color.g), premultiply(color.b), opacity};
    for (Vertex& vertex : vertices) vertex.color = premultiplied;
}

void Quad::setTexCoords(float left, float right, float bottom, float top) {
    vertices[0].texCoord = {left, bottom};
    vertices[1].texCoord = {right, bottom};
    vertices[2].texCoord = {left, top};
    vertices[3].texCoord = {right, top};
}

void Quad::submit(Renderer& renderer, Texture2D* texture, ProgramState* program, const BlendFunc& blend) const {
    DrawCommand command;
    command.texture = texture;
    command.program = program;
    command.blend = blend;
    command.vertices = vertices;
    command.vertexCount = 4;
    command.indices = kQuadIndices;
    command.indexCount = 6;
    renderer.submit(command);
}

}  // namespace stage
