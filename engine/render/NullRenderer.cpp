/*
 * Counts submitted commands from zero each frame and publishes the total at endFrame.
 */
#include "engine/render/NullRenderer.h"

namespace stage {

void NullRenderer::beginFrame(const Size&, const Color4F&) { commands_ = 0; }

void NullRenderer::submit(const DrawCommand&) { ++commands_; }

void NullRenderer::endFrame() { lastCommands_ = commands_; }

}  // namespace stage
