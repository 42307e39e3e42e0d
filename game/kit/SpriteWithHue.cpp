#include "game/kit/SpriteWithHue.h"

#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Factory.h"
#include "game/kit/HueMatrix.h"

namespace game {

namespace {

// Medium precision only where the embedded profile asks for it; u_texture is the engine's sampler
// of unit 0.
constexpr const char* kHueFragment = R"(#ifdef GL_ES
precision mediump float;
#endif
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_texCoord);
    fragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

stage::ShaderProgram* hueProgram() {
    stage::ProgramCache& cache = stage::ProgramCache::instance();
    if (stage::ShaderProgram* cached = cache.get(SpriteWithHue::kProgramName)) return cached;
    stage::ShaderProgram* program =
        stage::ShaderProgram::create(stage::ShaderProgram::defaultVertexSource(), colorRotationShaderBody());
    if (program) cache.add(SpriteWithHue::kProgramName, program);
    return program;
}

}  // namespace

const std::string& colorRotationShaderBody() {
    static const std::string body = kHueFragment;
    return body;
}

// The sprite's file loading ends in initWithTexture, which sets the shader up.
SpriteWithHue* SpriteWithHue::create(const std::string& file) {
    return stage::createInitialised<SpriteWithHue>([&](SpriteWithHue& sprite) { return sprite.initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const stage::Rect& rect) {
    return stage::createInitialised<SpriteWithHue>([&](SpriteWithHue& sprite) {
        if (!sprite.initWithFile(file)) return false;
        sprite.setTextureRect(rect);
        return true;
    });
}

SpriteWithHue* SpriteWithHue::createWithTexture(stage::Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, stage::Rect(stage::Vec2::ZERO, texture->getContentSize()), false);
}

SpriteWithHue* SpriteWithHue::createWithTexture(stage::Texture2D* texture, const stage::Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    return stage::createInitialised<SpriteWithHue>(
        [&](SpriteWithHue& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

bool SpriteWithHue::initWithTexture(stage::Texture2D* texture, const stage::Rect& rect, bool) {
    if (!stage::Sprite::initWithTexture(texture, rect)) return false;
    hue_ = 0.0f;
    initShader();
    return true;
}

bool SpriteWithHue::initWithTexture(stage::Texture2D* texture, const stage::Rect& rect) {
    return initWithTexture(texture, rect, false);
}

void SpriteWithHue::initShader() {
    stage::ShaderProgram* program = hueProgram();
    if (!program) return;
    stage::ProgramState* state = stage::ProgramState::create(program);
    setProgramState(state);
    // Handed over as stored: the graphics API reads it column by column, so the shader sees the
    // matrix's transpose and a texel comes out as the row vector (r, g, b) × m. The sprite alone
    // keeps its state (a draw batch holds it only until that frame's flush), so `this` outlives every
    // call of the callback.
    if (state)
        state->setUniformCallback(
            "u_hue", [this](stage::UniformSetter& setter) { setter.setMat3("u_hue", matrix_.data(), false); });
    updateColor();
}

void SpriteWithHue::setHue(float angle) {
    hue_ = angle;
    updateColorMatrix();
}

float SpriteWithHue::getAlpha() const { return static_cast<float>(getDisplayedOpacity()) / 255.0f; }

void SpriteWithHue::updateColorMatrix() {
    float m[3][3];
    hueMatrix(m, hue_);
    premultiplyAlpha(m, getAlpha());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) matrix_[row * 3 + column] = m[row][column];
}

void SpriteWithHue::updateAlpha() {
    if (stage::ProgramState* state = getProgramState()) state->setUniformFloat("u_alpha", getAlpha());
}

void SpriteWithHue::updateColor() {
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateDisplayedOpacity(uint8_t parentOpacity) {
    stage::Sprite::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void SpriteWithHue::updateDisplayedColor(const stage::Color3B& parentColor) {
    stage::Sprite::updateDisplayedColor(parentColor);
    updateColor();
}

}  // namespace game
