// A renderer that keeps a copy of every draw of the last frame, for tests of what nodes submit.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace stage::test {

// Gathers the draws between beginFrame and endFrame, then publishes them as the last frame.
// Vertices and indices are copied, since a command only points at them.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        // Texture and program are borrowed pointers, not kept alive here.
        Texture2D* texture = nullptr;
        ProgramState* program = nullptr;
        BlendFunc blend;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };

    void beginFrame(const Size&, const Color4F&) override { current_.clear(); }
    void submit(const DrawCommand& command) override {
        current_.push_back({command.texture, command.program, command.blend,
                            {command.vertices, command.vertices + command.vertexCount},
                            {command.indices, command.indices + command.indexCount}});
    }
    void flush() override {}
    // A copy, so lastFrame() stays whole while the next frame is gathered.
    void endFrame() override { last_ = current_; }
    std::size_t commandsLastFrame() const override { return last_.size(); }
    // Nothing is merged, so each draw counts as a batch.
    std::size_t batchesLastFrame() const override { return last_.size(); }

    const std::vector<Draw>& lastFrame() const { return last_; }

private:
    std::vector<Draw> current_;
    std::vector<Draw> last_;
};

}  // namespace stage::test
