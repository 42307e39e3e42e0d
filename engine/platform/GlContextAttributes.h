// The bits of the window's drawing surface and its multisampling, as the application asks for them.
#pragma once

namespace stage {

struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
    // 0: no multisampling.
    int samples = 0;
};

}  // namespace stage
