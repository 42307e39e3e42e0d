// The per-node choice of shader program and the uniforms it sets for each draw. Two sprites with
// their own states never share a batch, so each draw sees its own uniforms.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/UniformSetter.h"

namespace stage {

class ShaderProgram;

class ProgramState : public Ref {
public:
    using UniformCallback = std::function<void(UniformSetter&)>;

    // The program is looked up by name in the ProgramCache (at draw time if it is not there yet).
    static ProgramState* create(const std::string& programName);
    static ProgramState* create(ShaderProgram* program);
    ~ProgramState() override;

    const std::string& programName() const { return programName_; }
    // nullptr when no program of that name is cached: the renderer then draws with the standard one.
    ShaderProgram* program() const;

    // Stored values, sent before every draw with this state.
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, float x, float y);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformMat3(const std::string& name, const std::array<float, 9>& values, bool transpose = false);
    void setUniformMat4(const std::string& name, const std::array<float, 16>& values, bool transpose = false);

    // Called before every draw with this state, after the stored values. The keyed form keeps one
    // callback per uniform name (registering again replaces it); the plain form is one more, last.
    void setUniformCallback(UniformCallback callback);
    void setUniformCallback(const std::string& uniform, UniformCallback callback);

    // What the renderer runs before a batch drawn with this state.
    void applyUniforms(UniformSetter& setter) const;

private:
    ProgramState() = default;
    bool init(const std::string& programName, ShaderProgram* program);

    struct StoredUniform {
        enum class Kind { Int, Float, Vec2, Vec3, Vec4, Mat3, Mat4 } kind = Kind::Float;
        std::array<float, 16> values{};
        int intValue = 0;
        bool transpose = false;
    };
    StoredUniform& stored(const std::string& name, StoredUniform::Kind kind);

    std::string programName_;
    mutable ShaderProgram* program_ = nullptr;  // retained
    std::map<std::string, StoredUniform> uniforms_;
    std::map<std::string, UniformCallback> keyedCallbacks_;
    UniformCallback callback_;

    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

}  // namespace stage
