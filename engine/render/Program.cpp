/*
 * Stores uniform values and callbacks for a shader program and replays them onto a setter on
 * request. The setUniform methods only record; values are handed on when applyUniforms runs. A
 * state made from a name asks the ProgramCache for its program and, as long as it has none, asks
 * again whenever program() is called. Once found, the program is retained until the state is
 * destroyed.
 */
#include "engine/render/Program.h"

#include <algorithm>

#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderProgram.h"

namespace stage {

// If the cache returns null, the state is still created and keeps the name for a later lookup.
ProgramState* ProgramState::create(const std::string& programName) {
    return createAutoreleased<ProgramState>(programName, ProgramCache::instance().get(programName));
}

// The name stays empty, so program() has nothing to look up and keeps to the program given here.
ProgramState* ProgramState::create(ShaderProgram* program) {
    return program ? createAutoreleased<ProgramState>(std::string(), program) : nullptr;
}

bool ProgramState::init(const std::string& programName, ShaderProgram* program) {
    programName_ = programName;
    program_ = program;
    // Balanced by the release in the destructor, as is the retain in program().
    if (program_) program_->retain();
    return true;
}

ProgramState::~ProgramState() {
    if (program_) program_->release();
}

ShaderProgram* ProgramState::program() const {
    if (!program_ && !programName_.empty()) {
        program_ = ProgramCache::instance().get(programName_);
        if (program_) program_->retain();
    }
    return program_;
}

// Creates the entry or reuses the one under this name. The latest call decides the kind; after a
// Vec4 is replaced by a Vec2, the last two numbers linger but applyUniforms does not read them.
ProgramState::StoredUniform& ProgramState::stored(const std::string& name, StoredUniform::Kind kind) {
    StoredUniform& uniform = uniforms_[name];
    uniform.kind = kind;
    return uniform;
}

void ProgramState::setUniformInt(const std::string& name, int value) {
    stored(name, StoredUniform::Kind::Int).intValue = value;
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
    stored(name, StoredUniform::Kind::Float).values[0] = value;
}

void ProgramState::setUniformVec2(const std::string& name, float x, float y) {
    auto& v = stored(name, StoredUniform::Kind::Vec2).values;
    v[0] = x, v[1] = y;
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    auto& v = stored(name, StoredUniform::Kind::Vec3).values;
    v[0] = x, v[1] = y, v[2] = z;
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    auto& v = stored(name, StoredUniform::Kind::Vec4).values;
    v[0] = x, v[1] = y, v[2] = z, v[3] = w;
}

void ProgramState::setUniformMat3(const std::string& name, const std::array<float, 9>& values, bool transpose) {
    StoredUniform& uniform = stored(name, StoredUniform::Kind::Mat3);
    // Fills only the first nine of the sixteen floats, packed without gaps as setMat3 receives
    // them.
    std::copy(values.begin(), values.end(), uniform.values.begin());
    uniform.transpose = transpose;
}

void ProgramState::setUniformMat4(const std::string& name, const std::array<float, 16>& values, bool transpose) {
    StoredUniform& uniform = stored(name, StoredUniform::Kind::Mat4);
    uniform.values = values;
    uniform.transpose = transpose;
}

void ProgramState::setUniformCallback(UniformCallback callback) { callback_ = std::move(callback); }

// One callback is kept per name, so setting again replaces it and an empty callback removes it.
void ProgramState::setUniformCallback(const std::string& uniform, UniformCallback callback) {
    if (callback)
        keyedCallbacks_[uniform] = std::move(callback);
    else
        keyedCallbacks_.erase(uniform);
}

void ProgramState::applyUniforms(UniformSetter& setter) const {
    using Kind = StoredUniform::Kind;
    for (const auto& [name, u] : uniforms_) {
        const float* v = u.values.data();
        switch (u.kind) {
            case Kind::Int: setter.setInt(name, u.intValue); break;
            case Kind::Float: setter.setFloat(name, v[0]); break;
            case Kind::Vec2: setter.setVec2(name, v[0], v[1]); break;
            case Kind::Vec3: setter.setVec3(name, v[0], v[1], v[2]); break;
            case Kind::Vec4: setter.setVec4(name, v[0], v[1], v[2], v[3]); break;
            case Kind::Mat3: setter.setMat3(name, v, u.transpose); break;
            case Kind::Mat4: setter.setMat4(name, v, u.transpose); break;
        }
    }
    // Callbacks run after the stored values, and the general one last, so each can override what
    // was set before it. The name is only a key for replacing or removing; the callback receives
    // just the setter.
    for (const auto& [name, callback] : keyedCallbacks_) callback(setter);
    if (callback_) callback_(setter);
}

}  // namespace stage
