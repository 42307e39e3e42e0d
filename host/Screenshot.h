// Saves what the renderer has just drawn as a PNG, creating the folder it goes in.
#pragma once

#include <string>

namespace stage {
class Renderer;
}

namespace host {

// "" when saved, else why not. Call after drawing and before the buffers swap.
std::string saveScreenshot(stage::Renderer& renderer, const std::string& path);

}  // namespace host
