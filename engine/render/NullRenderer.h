// A renderer that draws nothing: logic tests and timing runs use it. It still counts what it was given.
#pragma once

#include "engine/render/Renderer.h"

namespace stage {

class NullRenderer : public Renderer {
public:
    void beginFrame(const Size& designSize, const Color4F& clearColor) override;
    void submit(const DrawCommand& command) override;
    void flush() override {}
    void endFrame() override;
    std::size_t commandsLastFrame() const override { return lastCommands_; }
    std::size_t batchesLastFrame() const override { return lastCommands_; }

private:
    std::size_t commands_ = 0;
    std::size_t lastCommands_ = 0;
};

}  // namespace stage
