/*
 * Supplies the standard GLSL sources and builds programs that merely store their text. init()
 * refuses an empty source but checks no syntax.
 */
#include "engine/render/ShaderProgram.h"

namespace stage {

namespace {

// The locations are fixed in the source, so vertex arrays must feed position at 0, colour at 1 and
// texture coordinate at 2.
constexpr const char* kDefaultVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texCoord;
uniform mat4 u_projection;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kDefaultFragment = R"(#version 330 core
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

}  // namespace

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    return createAutoreleased<ShaderProgram>(vertexSource, fragmentSource);
}

ShaderProgram* ShaderProgram::createDefault() { return create(defaultVertexSource(), defaultFragmentSource()); }

const std::string& ShaderProgram::defaultVertexSource() {
    // Built on the first call, so the returned reference does not depend on static initialisation
    // order.
    static const std::string source = kDefaultVertex;
    return source;
}

const std::string& ShaderProgram::defaultFragmentSource() {
    static const std::string source = kDefaultFragment;
    return source;
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) return false;
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return true;
}

}  // namespace stage
