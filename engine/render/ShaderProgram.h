// A vertex + fragment program in GLSL 330 core. It holds its sources and compiles on the first draw
// that uses it, so programs can be made and cached before (or without) a GL context.
//
// The standard vertex stage takes design-frame positions and hands the fragment stage
//   in vec4 v_color;     // the vertex colour, premultiplied
//   in vec2 v_texCoord;
// and the texture is `uniform sampler2D u_texture;` on unit 0. A source without a #version line
// gets "#version 330 core" put in front.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace stage {

class ShaderProgram : public Ref {
public:
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);
    // The standard program: texel × vertex colour.
    static ShaderProgram* createDefault();

    static const std::string& defaultVertexSource();
    static const std::string& defaultFragmentSource();

    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    // GPU side, kept by the renderer that compiled it.
    struct Gpu {
        uint32_t program = 0;
        bool failed = false;  // did not compile or link: draws fall back to the standard program
        void* owner = nullptr;
        uint64_t projectionVersion = 0;
        std::unordered_map<std::string, int> uniformLocations;
    };
    Gpu& gpu() { return gpu_; }

private:
    ShaderProgram() = default;
    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    std::string vertexSource_;
    std::string fragmentSource_;
    Gpu gpu_;

    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

}  // namespace stage
