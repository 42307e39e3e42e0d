// Compiling ShaderPrograms and sending uniforms to them, for the GL renderer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/UniformSetter.h"

namespace stage {

class ShaderProgram;

namespace gl {

// Compiles and links on first use; false (and one log line) when it does not build.
bool ensureCompiled(ShaderProgram& program, void* owner);
void deleteProgram(ShaderProgram& program);
int uniformLocation(ShaderProgram& program, const std::string& name);

// Sends values to the currently bound program, finding locations by name (cached per program).
class GlUniformSetter : public UniformSetter {
public:
    explicit GlUniformSetter(ShaderProgram& program) : program_(program) {}
    void setInt(const std::string& name, int value) override;
    void setFloat(const std::string& name, float value) override;
    void setVec2(const std::string& name, float x, float y) override;
    void setVec3(const std::string& name, float x, float y, float z) override;
    void setVec4(const std::string& name, float x, float y, float z, float w) override;
    void setMat3(const std::string& name, const float* values, bool transpose) override;
    void setMat4(const std::string& name, const float* values, bool transpose) override;

private:
    ShaderProgram& program_;
};

}  // namespace gl
}  // namespace stage
