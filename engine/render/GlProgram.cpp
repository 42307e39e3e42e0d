/*
 * Builds ShaderPrograms into GL programs and sends uniforms to them by name. ensureCompiled()
 * keeps its result, failure included, in the program's gpu() record together with the owner it was
 * built for. uniformLocation() caches lookups in that same record, so a rebuild or deleteProgram()
 * drops them too. GlUniformSetter does not bind anything: its program has to be built and in use
 * before a value is set.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/ShaderProgram.h"

namespace stage::gl {

namespace {

// GLSL wants the version ahead of any other code. Leading blanks are skipped in the check, and a
// source that names its own version is passed on unchanged.
std::string withVersion(const std::string& source) {
    std::string_view text = source;
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && text.substr(start, 8) == "#version") return source;
    return "#version 330 core\n" + source;
}

// Works for shaders and programs alike (glGetShaderInfoLog, glGetProgramInfoLog).
std::string infoLog(GLuint object, void (*get)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Zeroed, so an object with no log gives an empty string; a longer log is cut to 2047
    // characters.
    char buffer[2048] = {};
    get(object, sizeof buffer, nullptr, buffer);
    return buffer;
}

// Returns 0 on failure, with the reason appended to log. Both stages are compiled even if the
// first fails, so one log line can report both.
GLuint compileStage(GLenum kind, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(kind);
    std::string text = withVersion(source);
    const char* chars = text.c_str();
    glShaderSource(shader, 1, &chars, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log += (kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + infoLog(shader, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool ensureCompiled(ShaderProgram& program, void* owner) {
    ShaderProgram::Gpu& gpu = program.gpu();
    // A failure counts as an answer too, so a broken shader is neither rebuilt nor logged again
    // for every batch.
    if (gpu.owner == owner && (gpu.program || gpu.failed)) return !gpu.failed;
    gpu = ShaderProgram::Gpu{};
    gpu.owner = owner;

    std::string log;
    GLuint vertex = compileStage(GL_VERTEX_SHADER, program.vertexSource(), log);
    GLuint fragment = compileStage(GL_FRAGMENT_SHADER, program.fragmentSource(), log);
    GLuint linked = 0;
    if (vertex && fragment) {
        linked = glCreateProgram();
        glAttachShader(linked, vertex);
        glAttachShader(linked, fragment);
        // Custom vertex stages need not give locations: bind the standard attribute names.
        glBindAttribLocation(linked, 0, "a_position");
        glBindAttribLocation(linked, 1, "a_color");
        glBindAttribLocation(linked, 2, "a_texCoord");
        // Attribute bindings take effect at link time, so they have to be made before this call.
        glLinkProgram(linked);
        GLint ok = 0;
        glGetProgramiv(linked, GL_LINK_STATUS, &ok);
        if (!ok) {
            log += "link: " + infoLog(linked, glGetProgramInfoLog);
            glDeleteProgram(linked);
            linked = 0;
        }
    }
    // A linked program no longer needs its shader objects; GL keeps attached ones until the
    // program itself is deleted.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!linked) {
        gpu.failed = true;
        Log::error("gl", "shader program does not build, drawing with the standard one: %s", log.c_str());
        return false;
    }
    gpu.program = linked;
    GLint current = 0;  // the caller's binding stays as it was
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(linked);
    // Points the sampler at texture unit 0, the one GlRenderer keeps active. glUniform1i writes to
    // the program in use, hence the switch around it.
    glUniform1i(glGetUniformLocation(linked, "u_texture"), 0);
    glUseProgram(static_cast<GLuint>(current));
    return true;
}

void deleteProgram(ShaderProgram& program) {
    if (program.gpu().program) glDeleteProgram(program.gpu().program);
    program.gpu() = ShaderProgram::Gpu{};
}

int uniformLocation(ShaderProgram& program, const std::string& name) {
    auto& locations = program.gpu().uniformLocations;
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    int location = glGetUniformLocation(program.gpu().program, name.c_str());
    // A name the program lacks is cached as -1, which the glUniform calls ignore silently.
    locations.emplace(name, location);
    return location;
}

void GlUniformSetter::setInt(const std::string& name, int value) { glUniform1i(uniformLocation(program_, name), value); }

void GlUniformSetter::setFloat(const std::string& name, float value) {
    glUniform1f(uniformLocation(program_, name), value);
}

void GlUniformSetter::setVec2(const std::string& name, float x, float y) {
    glUniform2f(uniformLocation(program_, name), x, y);
}

void GlUniformSetter::setVec3(const std::string& name, float x, float y, float z) {
    glUniform3f(uniformLocation(program_, name), x, y, z);
}

void GlUniformSetter::setVec4(const std::string& name, float x, float y, float z, float w) {
    glUniform4f(uniformLocation(program_, name), x, y, z, w);
}

// Takes nine floats, column by column unless transpose is set.
void GlUniformSetter::setMat3(const std::string& name, const float* values, bool transpose) {
    glUniformMatrix3fv(uniformLocation(program_, name), 1, transpose ? GL_TRUE : GL_FALSE, values);
}

void GlUniformSetter::setMat4(const std::string& name, const float* values, bool transpose) {
    glUniformMatrix4fv(uniformLocation(program_, name), 1, transpose ? GL_TRUE : GL_FALSE, values);
}

}  // namespace stage::gl
