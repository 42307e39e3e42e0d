// The hue matrix against its closed form and worked colours, and what a hue sprite hands its shader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "KitFixture.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/UniformSetter.h"
#include "game/kit/HueMatrix.h"
#include "game/kit/SpriteWithHue.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

// Checks the matrix functions on their own first, then what a hue sprite sends to its shader. The
// matrix tests compare with independent formulas and worked colours and need no running scene. The
// sprite tests build their expected values with the same hueMatrix and premultiplyAlpha, so they
// prove only that the right angle and alpha arrive, and can compare floats exactly.
// UniformRecorder takes the place of the graphics side and keeps what the program state applies.
constexpr float kPi = std::numbers::pi_v<float>;

struct Rgb {
    // Floats, because a turned colour can leave the range 0 to 1: red after half a turn has -1/3
    // in r.
    float r, g, b;
};

// The row vector (r, g, b) × m, as the shader applies it.
Rgb through(const float m[3][3], Rgb in) {
    float v[3] = {in.r, in.g, in.b}, out[3] = {};
    // The first index is the input channel and the second the output. Swapping them would reverse
    // the turn, and a third of a turn would take red to blue instead of green.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) out[j] += m[i][j] * v[i];
    return {out[0], out[1], out[2]};
}

void expectRgb(Rgb actual, Rgb expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

TEST(HueMatrix, EqualsTheClosedFormAtEveryAngle) {
    // Zero, a negative angle and one beyond a full turn are included, since hueMatrix takes angles
    // unwrapped.
    for (float angle : {0.0f, 0.5f, 2.0944f, kPi, -1.2f, 7.0f}) {
        SCOPED_TRACE(angle);
        float m[3][3];
        hueMatrix(m, angle);
        // This is the rotation about the grey axis (1, 1, 1). At 120 degrees c is -0.5, third is
        // 0.5 and s / root3 is 0.5, so the entries checked below are 0, 1 and 0, a pure exchange
        // of channels.
        float c = std::cos(angle), s = std::sin(angle), third = (1.0f - c) / 3.0f, root3 = std::sqrt(3.0f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m[i][i], c + third, 1e-5f);
            EXPECT_NEAR(m[i][(i + 1) % 3], third + s / root3, 1e-5f);
            EXPECT_NEAR(m[i][(i + 2) % 3], third - s / root3, 1e-5f);
        }
    }
}

TEST(HueMatrix, TurnsPrimariesAndKeepsGrey) {
    float third[3][3], half[3][3], none[3][3];
    hueMatrix(third, 2.0f * kPi / 3.0f);
    hueMatrix(half, kPi);
    hueMatrix(none, 0.0f);
    expectRgb(through(third, {1, 0, 0}), {0, 1, 0});
    expectRgb(through(third, {0, 1, 0}), {0, 0, 1});
    expectRgb(through(third, {0, 0, 1}), {1, 0, 0});
    // At half a turn c is -1 and s is 0, which leaves -1 + 2/3 on the diagonal and 2/3 elsewhere.
    expectRgb(through(half, {1, 0, 0}), {-1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f});
    expectRgb(through(none, {0.2f, 0.5f, 0.9f}), {0.2f, 0.5f, 0.9f});
    for (float angle : {0.3f, 1.0f, 2.5f, 4.0f}) {
        float m[3][3];
        hueMatrix(m, angle);
        // Each column sums to c + 3 * third = 1, so equal channels come out unchanged at any
        // angle.
        expectRgb(through(m, {0.4f, 0.4f, 0.4f}), {0.4f, 0.4f, 0.4f});
    }
}

TEST(HueMatrix, FirstTwoTurnsLayTheGreyAxisOnZ) {
    // The product of the first two steps is a known constant; it fixes the order of matrixMult and
    // that its output may alias an input.
    float m[3][3], r[3][3];
    const float h = 1.0f / std::sqrt(2.0f);
    // The arguments are sine, then cosine: 45 degrees here, and for the next turn -1/sqrt(3) and
    // sqrt(2)/sqrt(3), whose squares also sum to 1.
    xRotateMat(m, h, h);
    yRotateMat(r, -1.0f / std::sqrt(3.0f), std::sqrt(2.0f) / std::sqrt(3.0f));
    matrixMult(r, m, m);
    const float expected[3][3] = {{0.8164966f, 0.0f, 0.5773503f},
                                  {-0.4082483f, 0.7071068f, 0.5773503f},
                                  {-0.4082483f, -0.7071068f, 0.5773503f}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_NEAR(m[row][column], expected[row][column], 1e-6f);
    // x is 0.8165 - 0.4082 - 0.4082 = 0 and y is 0.7071 - 0.7071 = 0, so grey is left with z
    // alone.
    Rgb grey = through(m, {1, 1, 1});
    EXPECT_NEAR(grey.r, 0.0f, 1e-6f);
    EXPECT_NEAR(grey.g, 0.0f, 1e-6f);
}

// What a program state sends before a draw.
class UniformRecorder : public stage::UniformSetter {
public:
    // The interface requires every setter, but the tests read only floats and 3 x 3 matrices, so
    // the others drop their values.
    void setInt(const std::string&, int) override {}
    void setFloat(const std::string& name, float value) override { floats[name] = value; }
    void setVec2(const std::string&, float, float) override {}
    void setVec3(const std::string&, float, float, float) override {}
    void setVec4(const std::string&, float, float, float, float) override {}
    void setMat3(const std::string& name, const float* values, bool transpose) override {
        // The nine values are copied, so the record does not depend on the sender's memory after
        // the call.
        std::copy(values, values + 9, mat3[name].begin());
        transposed = transpose;
    }
    void setMat4(const std::string&, const float*, bool) override {}

    std::map<std::string, float> floats;
    std::map<std::string, std::array<float, 9>> mat3;
    // Starts true, so the later check for false also fails if no matrix was ever sent.
    bool transposed = true;
};

// Returns a snapshot; after changing the sprite, a test has to call this again.
UniformRecorder uniformsOf(const SpriteWithHue& sprite) {
    UniformRecorder recorder;
    sprite.getProgramState()->applyUniforms(recorder);
    return recorder;
}

std::array<float, 9> expectedMatrix(float angle, float alpha) {
    float m[3][3];
    hueMatrix(m, angle);
    premultiplyAlpha(m, alpha);
    std::array<float, 9> rows{};
    // Flattens row by row, for example i = 5 is m[1][2], to match a matrix sent without
    // transposing.
    for (int i = 0; i < 9; ++i) rows[i] = m[i / 3][i % 3];
    return rows;
}

using SpriteWithHueTest = KitTest;

TEST_F(SpriteWithHueTest, EverySpriteHasItsOwnStateOnTheOneCachedProgram) {
    SpriteWithHue* first = SpriteWithHue::create("Common_Indication_Round.png");
    SpriteWithHue* second = SpriteWithHue::create("Common_Indication_Hand.png");
    ASSERT_TRUE(first && second);
    stage::ShaderProgram* cached = stage::ProgramCache::instance().get("hue_program");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(first->getProgramState()->program(), cached);
    EXPECT_EQ(second->getProgramState()->program(), cached);
    // One program serves all the sprites, but each needs its own state, or setting one hue would
    // recolour the others.
    EXPECT_NE(first->getProgramState(), second->getProgramState());
    EXPECT_EQ(cached->fragmentSource(), colorRotationShaderBody());
    EXPECT_EQ(first->getHue(), 0.0f);

    first->setHue(2.0f);
    EXPECT_EQ(uniformsOf(*first).mat3["u_hue"], expectedMatrix(2.0f, 1.0f));
    EXPECT_EQ(uniformsOf(*second).mat3["u_hue"], expectedMatrix(0.0f, 1.0f));
}

TEST_F(SpriteWithHueTest, MatrixAndAlphaFollowHueAndOpacityButNotTint) {
    SpriteWithHue* sprite = SpriteWithHue::create("Common_Indication_Round.png");
    // 7 is more than a full turn of about 6.28, so wrapping would show.
    sprite->setHue(7.0f);
    EXPECT_EQ(sprite->getHue(), 7.0f) << "kept as set, not wrapped";
    // Setting the same hue again must leave the matrix as it was.
    sprite->setHue(7.0f);
    UniformRecorder sent = uniformsOf(*sprite);
    EXPECT_EQ(sent.mat3["u_hue"], expectedMatrix(7.0f, 1.0f));
    EXPECT_FALSE(sent.transposed);
    EXPECT_EQ(sent.floats["u_alpha"], 1.0f);

    // 128/255 is about 0.502; it scales the matrix and is also sent by itself as u_alpha.
    sprite->setOpacity(128);
    sent = uniformsOf(*sprite);
    EXPECT_EQ(sent.mat3["u_hue"], expectedMatrix(7.0f, 128.0f / 255.0f));
    EXPECT_FLOAT_EQ(sent.floats["u_alpha"], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(sprite->getAlpha(), 128.0f / 255.0f);

    // A tint must not reach the matrix, so the expected value is the one from before.
    sprite->setColor(stage::Color3B(255, 0, 0));
    EXPECT_EQ(uniformsOf(*sprite).mat3["u_hue"], expectedMatrix(7.0f, 128.0f / 255.0f));
}

TEST_F(SpriteWithHueTest, AParentsCascadedOpacityReachesTheMatrix) {
    SpriteWithHue* sprite = SpriteWithHue::create("Common_Indication_Round.png");
    layer->addChild(sprite);
    // Cascading is switched on first so that the layer's opacity reaches the child; 51/255 is 0.2,
    // while the sprite's own opacity is untouched.
    layer->setCascadeOpacityEnabled(true);
    layer->setOpacity(51);
    EXPECT_EQ(uniformsOf(*sprite).mat3["u_hue"], expectedMatrix(0.0f, 0.2f));
}

TEST_F(SpriteWithHueTest, MissingPictureIsThePlaceholderAndNoTextureIsNothing) {
    stage::test::LogCapture log;
    SpriteWithHue* missing = SpriteWithHue::create("no such face.png");
    EXPECT_TRUE(log.has("no such face.png"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    // The placeholder sprite gets its hue state like any other, whereas both texture forms return
    // null for a null texture.
    EXPECT_NE(missing->getProgramState(), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr, stage::Rect(0, 0, 1, 1), false), nullptr);
}

}  // namespace
}  // namespace game::test
