// The GL backend through its command interface: projection, blending, batching, textures, targets
// and stencil clipping.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "GlTestContext.h"
#include "engine/platform/Files.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Quad.h"
#include "engine/scene/Texture.h"

namespace stage::test {
namespace {

// A quad in design coordinates showing the texture's whole picture: v = 0 at its top (a picture's
// first row), or at its bottom for a render target, whose rows run bottom up.
void submitQuad(Renderer& renderer, const Rect& r, Color4B premultiplied, Texture2D* texture = nullptr,
                BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED, ProgramState* program = nullptr) {
    float top = texture && texture->isRenderTarget() ? 1.0f : 0.0f;
    Quad quad;
    quad.setCorners(r, AffineTransform::IDENTITY);
    // The last two arguments are v at the bottom and at the top edge: 1 and 0 for a picture, 0 and
    // 1 for a render target. Swapping them would draw every textured quad upside down.
    quad.setTexCoords(0, 1, 1.0f - top, top);
    for (Vertex& vertex : quad.vertices) vertex.color = premultiplied;
    quad.submit(renderer, texture, program, blend);
}

// 2 × 2 picture: top row red, green; bottom row blue, half-transparent white (premultiplied).
Texture2D* checkerTexture() {
    Image image;
    image.width = image.height = 2;
    image.premultiplied = true;
    // Premultiplied, white at alpha 128 is stored as 128 in all four channels. Over opaque black
    // it therefore shows as (128, 128, 128, 255).
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 128};
    return Texture2D::createWithImage(std::move(image));
}

using GlRendererTest = GlTest;

TEST_F(GlRendererTest, DesignFrameIsStretchedOntoTheDrawable) {
    // A 768 × 1024 design frame on a drawable half that size: the quad's corners scale by 0.5.
    renderer->setDrawableSize(384, 512);
    // Both axes shrink by 384 / 768 = 512 / 1024 = 0.5, so the quad below covers x 50 to 150 and y
    // 100 to 300. The first two samples lie just inside opposite corners, the other two just past
    // the left and the top edge.
    renderer->beginFrame(Size(768, 1024), Color4F(0, 0, 0, 1));
    submitQuad(*renderer, Rect(100, 200, 200, 400), Color4B(255, 255, 255, 255));
    renderer->endFrame();
    auto image = renderer->readFramebuffer();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 384);
    EXPECT_EQ(image->height, 512);
    EXPECT_TRUE(colorNear(pixelAt(*image, 51, 101), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(colorNear(pixelAt(*image, 148, 298), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(colorNear(pixelAt(*image, 48, 101), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(*image, 100, 302), Color4B(0, 0, 0, 255)));
}

TEST_F(GlRendererTest, BlendFactorsArePerCommand) {
    struct Case {
        BlendFunc blend;
        Color4B source;
        Color4B expected;  // over a (200, 100, 40, 255) background
    };
    // Worked for the first case: the source is added to the background times 1 - 128/255, so red
    // is 100 + 200 × 0.498 = 200 and green is 100 × 0.498 = 50. In the third the source's colour
    // drops out and the background is scaled by 64/255: 200 becomes 50. The fourth leaves the
    // source unchanged only because the background's alpha is 1.
    const Case cases[] = {
        {BlendFunc::ALPHA_PREMULTIPLIED, {100, 0, 0, 128}, {200, 50, 20, 255}},
        {{BlendFunc::ONE, BlendFunc::ZERO}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {{BlendFunc::ZERO, BlendFunc::SRC_ALPHA}, {255, 255, 255, 64}, {50, 25, 10, 64}},
        {{BlendFunc::DST_ALPHA, BlendFunc::ZERO}, {90, 80, 70, 60}, {90, 80, 70, 60}},
        {BlendFunc::ADDITIVE, {40, 40, 40, 255}, {240, 140, 80, 255}},
    };
    // The opaque clear colour is the destination of each blend. The quads stand side by side, 20
    // pixels wide, so none blends over another, and each is sampled at its centre: x = 10, 30, 50,
    // 70, 90.
    beginFrame(Color4F(200 / 255.0f, 100 / 255.0f, 40 / 255.0f, 1));
    for (int i = 0; i < 5; ++i)
        submitQuad(*renderer, Rect(float(i * 20), 0, 20, 20), cases[i].source, nullptr, cases[i].blend);
    Image image = endFrame();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(colorNear(pixelAt(image, i * 20 + 10, 10), cases[i].expected)) << "case " << i;
}

TEST_F(GlRendererTest, ConsecutiveCommandsSharingTextureProgramAndBlendAreOneBatch) {
    RefPtr<Texture2D> a = checkerTexture(), b = checkerTexture();
    // Two separate states of the same program, so the last case can tell whether batches are split
    // by state or by program.
    RefPtr<ProgramState> stateOne = ProgramState::create(ProgramCache::kDefaultProgram);
    RefPtr<ProgramState> stateTwo = ProgramState::create(ProgramCache::kDefaultProgram);
    struct Case {
        const char* what;
        std::vector<std::tuple<Texture2D*, BlendFunc, ProgramState*>> commands;
        std::size_t batches;
    };
    // Only neighbours can merge, because drawing order has to be kept: a, b, a needs three batches
    // although it uses two textures. Two states split a batch even with the same program, since
    // each may carry uniform values of its own.
    const Case cases[] = {
        {"same everything", {{a.get(), {}, nullptr}, {a.get(), {}, nullptr}, {a.get(), {}, nullptr}}, 1},
        {"texture alternates", {{a.get(), {}, nullptr}, {b.get(), {}, nullptr}, {a.get(), {}, nullptr}}, 3},
        {"blend changes", {{a.get(), {}, nullptr}, {a.get(), BlendFunc::ADDITIVE, nullptr}}, 2},
        {"one state twice", {{a.get(), {}, stateOne.get()}, {a.get(), {}, stateOne.get()}}, 1},
        {"two states of one program", {{a.get(), {}, stateOne.get()}, {a.get(), {}, stateTwo.get()}}, 2},
    };
    for (const Case& c : cases) {
        beginFrame();
        for (auto& [texture, blend, state] : c.commands)
            submitQuad(*renderer, Rect(0, 0, 10, 10), Color4B::WHITE, texture, blend, state);
        // Ends the frame on the renderer itself, as only the counters are wanted and not the
        // pixels. They describe the frame that was just ended, so they are read before the next
        // case begins another.
        renderer->endFrame();
        EXPECT_EQ(renderer->commandsLastFrame(), c.commands.size()) << c.what;
        EXPECT_EQ(renderer->batchesLastFrame(), c.batches) << c.what;
    }
}

TEST_F(GlRendererTest, TexturesSampleNearestOrLinearAndRefreshWhenTheirPixelsChange) {
    RefPtr<Texture2D> texture = checkerTexture();
    // Each texel covers 32 × 32 pixels of the quad, so samples 10 pixels in from the corners lie
    // well inside one texel. Their y counts from the bottom: 54 is the picture's top row.
    texture->setFilter(Texture2D::Filter::Nearest);
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B::WHITE, texture.get());
    Image nearest = endFrame();
    EXPECT_TRUE(colorNear(pixelAt(nearest, 10, 54), Color4B(255, 0, 0, 255)));   // top left
    EXPECT_TRUE(colorNear(pixelAt(nearest, 54, 54), Color4B(0, 255, 0, 255)));   // top right
    EXPECT_TRUE(colorNear(pixelAt(nearest, 10, 10), Color4B(0, 0, 255, 255)));   // bottom left
    EXPECT_TRUE(colorNear(pixelAt(nearest, 54, 10), Color4B(128, 128, 128, 255)));  // half white over black

    texture->setFilter(Texture2D::Filter::Linear);
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B::WHITE, texture.get());
    // Each colour channel has one texel at 255, one at 128 and two at 0 once the half-transparent
    // one is counted: (255 + 128) / 4 = 96. The wider tolerance of 4 allows for the sampled
    // pixel's centre being half a pixel off the quad's.
    Image linear = endFrame();
    // The centre mixes all four texels equally.
    EXPECT_TRUE(colorNear(pixelAt(linear, 32, 32), Color4B(96, 96, 96, 255), 4));

    // The new picture is 1 × 1 where the old one was 2 × 2, so the GPU copy must follow a change
    // of size as well as of content. With a single texel the linear filter has nothing to mix.
    Image replaced;
    replaced.width = replaced.height = 1;
    replaced.rgba = {0, 200, 200, 255};
    texture->updateImage(replaced);
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B::WHITE, texture.get());
    EXPECT_TRUE(colorNear(pixelAt(endFrame(), 32, 32), Color4B(0, 200, 200, 255)));
}

TEST_F(GlRendererTest, ATextureFreesItsGpuCopyWhenItDiesAndTheRendererFreesTheRest) {
    RefPtr<Texture2D> dying = checkerTexture();
    RefPtr<Texture2D> kept = checkerTexture();
    // Both textures must be drawn once, since the GPU names read below exist only after an upload.
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 8, 8), Color4B::WHITE, dying.get());
    submitQuad(*renderer, Rect(0, 0, 8, 8), Color4B::WHITE, kept.get());
    endFrame();
    // The names are copied out now because the texture object that holds the first one is about to
    // be destroyed.
    GLuint dyingName = dying->gpu().texture, keptName = kept->gpu().texture;
    ASSERT_TRUE(glIsTexture(dyingName));
    dying.reset();
    // Dropping the test's reference is not enough while the autorelease pool may still hold one;
    // draining it lets the texture die here and not at some later drain.
    AutoreleasePool::current().drain();
    EXPECT_FALSE(glIsTexture(dyingName));
    EXPECT_TRUE(glIsTexture(keptName));
    TearDown();  // the renderer goes; the texture lives on with nothing on the GPU
    // GL can still be asked, because the shared window and its context outlive the renderer.
    EXPECT_FALSE(glIsTexture(keptName));
    EXPECT_EQ(kept->gpu().texture, 0u);
    // A second renderer that has never seen the texture must upload it again. This also gives the
    // fixture's own TearDown a renderer to release.
    SetUp();
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 8, 8), Color4B::WHITE, kept.get());
    endFrame();
    EXPECT_TRUE(glIsTexture(kept->gpu().texture));
}

TEST_F(GlRendererTest, ADiscardedScreenKeepsItsLastPictureWhileTargetsUploadsAndCountsGoOn) {
    beginFrame(Color4F(1, 0, 0, 1));
    // A plain red frame, kept as the reference: the blue frame that follows must leave exactly
    // these pixels on the screen.
    Image shown = endFrame();

    Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR) + "/pictures"});
    RefPtr<Texture2D> picture = Texture2D::createFromFile("box 40x20.png");
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(8, 8);
    // The discarded frame mixes everything that must go on or be dropped: a first use of a
    // picture, a clip on the screen, and a render target pushed in the middle of that clip. Each
    // begin and push is still paired with its end and pop.
    renderer->setScreenDiscarded(true);
    beginFrame(Color4F(0, 0, 1, 1));
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B::WHITE, picture.get());
    renderer->beginClipMask(1.0f, false);
    submitQuad(*renderer, Rect(0, 0, 16, 16), Color4B::WHITE);
    renderer->beginClipContent();
    renderer->pushRenderTarget(target.get());
    // Drawn into the target and not the screen, so this quad must appear even though the screen's
    // own draws are thrown away.
    submitQuad(*renderer, Rect(0, 0, 8, 8), Color4B(0, 255, 0, 255));
    renderer->popRenderTarget();
    renderer->endClip();
    Image discarded = endFrame();
    Files::instance().setSearchPaths({});

    // The picture, the mask and the quad in the target are three commands; the ones dropped from
    // the screen are counted too.
    EXPECT_EQ(renderer->commandsLastFrame(), 3u);
    EXPECT_EQ(discarded.rgba, shown.rgba) << "nothing reached the screen";
    auto stamped = renderer->readRenderTarget(target.get());
    ASSERT_TRUE(stamped);
    EXPECT_TRUE(colorNear(pixelAt(*stamped, 4, 4), Color4B(0, 255, 0, 255)));
    EXPECT_NE(picture->gpu().texture, 0u) << "uploaded on the frame it was first drawn";
    // A picture loaded from a file lets go of its pixels in memory once they are on the GPU.
    EXPECT_FALSE(picture->holdsPixels());

    // Drawn again, the screen shows the frame in full, render target included.
    renderer->setScreenDiscarded(false);
    beginFrame(Color4F(0, 0, 1, 1));
    // The 8 × 8 target is stretched over 64 × 64 pixels, so (32, 32) shows what was stamped during
    // the discarded frame and (100, 100) shows the new clear colour.
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B::WHITE, target.get());
    Image drawn = endFrame();
    EXPECT_TRUE(colorNear(pixelAt(drawn, 32, 32), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(drawn, 100, 100), Color4B(0, 0, 255, 255)));
}

TEST_F(GlRendererTest, VertexColourTintsAndFadesTheTexel) {
    RefPtr<Texture2D> texture = checkerTexture();
    texture->setFilter(Texture2D::Filter::Nearest);
    beginFrame();
    // Tint (255, 128, 0) at opacity 128, premultiplied into the vertex colour.
    submitQuad(*renderer, Rect(0, 0, 64, 64), Color4B(128, 64, 0, 128), texture.get());
    // Texel and vertex colour are multiplied channel by channel: red gives 255 × 128 / 255 = 128
    // and green gives 255 × 64 / 255 = 64. The alpha of 128 is blended over opaque black, which
    // brings the result back to 255.
    Image image = endFrame();
    EXPECT_TRUE(colorNear(pixelAt(image, 10, 54), Color4B(128, 0, 0, 255)));  // red texel
    EXPECT_TRUE(colorNear(pixelAt(image, 54, 54), Color4B(0, 64, 0, 255)));   // green texel
}

TEST_F(GlRendererTest, RenderTargetsNestAndReadBackUpright) {
    RefPtr<Texture2D> outer = Texture2D::createRenderTarget(32, 16);
    RefPtr<Texture2D> inner = Texture2D::createRenderTarget(8, 8);
    // No frame has been begun: render targets can be filled outside beginFrame and endFrame.
    renderer->pushRenderTarget(outer.get());
    renderer->clearTarget(Color4F(0, 0, 1, 1));
    submitQuad(*renderer, Rect(0, 8, 16, 8), Color4B(255, 0, 0, 255));  // top-left quarter
    renderer->pushRenderTarget(inner.get());
    // Clears the inner target only. If it reached the outer one, the blue checked at (2, 2) would
    // be green.
    renderer->clearTarget(Color4F(0, 1, 0, 1));
    renderer->popRenderTarget();
    // After the pop, drawing must go back to the outer target with its own 32 × 16 size; with the
    // inner's 8 × 8 projection this quad would fall outside.
    submitQuad(*renderer, Rect(16, 0, 16, 8), Color4B(255, 255, 255, 255));  // bottom-right quarter
    renderer->popRenderTarget();

    auto image = renderer->readRenderTarget(outer.get());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 32);
    ASSERT_EQ(image->height, 16);
    EXPECT_TRUE(colorNear(pixelAt(*image, 2, 14), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(*image, 30, 2), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(colorNear(pixelAt(*image, 2, 2), Color4B(0, 0, 255, 255)));
    // Top row first in the image: the first pixel is the red corner.
    EXPECT_EQ(image->rgba[0], 255);
    // Blue must be 0 here, as the clear colour would give 255: a picture read upside down would
    // start with a blue pixel.
    EXPECT_EQ(image->rgba[2], 0);
    auto innerImage = renderer->readRenderTarget(inner.get());
    ASSERT_TRUE(innerImage);
    EXPECT_TRUE(colorNear(pixelAt(*innerImage, 4, 4), Color4B(0, 255, 0, 255)));

    // Drawn as a texture the target shows upright.
    beginFrame();
    // Twice the target's size: its red quarter lands on x 0 to 32, y 16 to 32, and its white one
    // on x 32 to 64, y 0 to 16.
    submitQuad(*renderer, Rect(0, 0, 64, 32), Color4B::WHITE, outer.get());
    Image screen = endFrame();
    EXPECT_TRUE(colorNear(pixelAt(screen, 4, 28), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(screen, 60, 4), Color4B(255, 255, 255, 255)));
}

TEST_F(GlRendererTest, StencilClipKeepsContentInsideTheMaskAboveTheThreshold) {
    // Mask: left half opaque, right half at alpha 0.5; the threshold 0.75 keeps only the left half.
    struct Case {
        float threshold;
        bool inverted;
        Color4B left, right;
    };
    // The right half's alpha is 128/255, about 0.5: it fails the threshold 0.75 and passes 0.25.
    // Inverting swaps the two sides, so content shows where no mask was stamped.
    const Case cases[] = {
        {0.75f, false, {255, 255, 0, 255}, {0, 0, 0, 255}},
        {0.25f, false, {255, 255, 0, 255}, {255, 255, 0, 255}},
        {0.75f, true, {0, 0, 0, 255}, {255, 255, 0, 255}},
        {1.0f, false, {255, 255, 0, 255}, {255, 255, 0, 255}},  // no alpha test: the whole quad
    };
    for (const Case& c : cases) {
        beginFrame();
        // The order is fixed: mask draws follow beginClipMask, content follows beginClipContent,
        // and endClip lifts the clip.
        renderer->beginClipMask(c.threshold, c.inverted);
        submitQuad(*renderer, Rect(0, 0, 32, 64), Color4B(255, 0, 0, 255));
        // The mask's red never shows in the expected colours, because mask draws mark the stencil
        // and leave the picture alone.
        submitQuad(*renderer, Rect(32, 0, 32, 64), Color4B(128, 0, 0, 128));
        renderer->beginClipContent();
        // Covers the whole frame, so whatever stays black was cut away by the clip.
        submitQuad(*renderer, Rect(0, 0, 128, 128), Color4B(255, 255, 0, 255));
        renderer->endClip();
        Image image = endFrame();
        EXPECT_TRUE(colorNear(pixelAt(image, 16, 32), c.left)) << c.threshold << " " << c.inverted;
        EXPECT_TRUE(colorNear(pixelAt(image, 48, 32), c.right)) << c.threshold << " " << c.inverted;
        // This point lies outside both mask quads. A normal clip hides it; the inverted one shows
        // the content, which in that case is the same yellow as the right half.
        EXPECT_TRUE(colorNear(pixelAt(image, 100, 100), c.inverted ? c.right : Color4B(0, 0, 0, 255)));
    }
}

TEST_F(GlRendererTest, NestedClipsIntersect) {
    beginFrame();
    renderer->beginClipMask(1.0f, false);
    submitQuad(*renderer, Rect(0, 0, 64, 128), Color4B::WHITE);  // left half
    renderer->beginClipContent();
    // Opened while the outer clip is active, so the inner mask counts only where the outer one
    // already lets through: the bottom-left 64 × 64 pixels.
    renderer->beginClipMask(1.0f, false);
    submitQuad(*renderer, Rect(0, 0, 128, 64), Color4B::WHITE);  // bottom half
    renderer->beginClipContent();
    submitQuad(*renderer, Rect(0, 0, 128, 128), Color4B(0, 255, 0, 255));
    // Ends the inner clip and brings back the outer one. The blue strip that follows spans the
    // full width but is cut at x = 64, which the samples at (10, 110) and (100, 110) show.
    renderer->endClip();
    submitQuad(*renderer, Rect(0, 100, 128, 28), Color4B(0, 0, 255, 255));  // only the outer clip
    renderer->endClip();
    submitQuad(*renderer, Rect(120, 0, 8, 8), Color4B(255, 0, 0, 255));  // unclipped
    Image image = endFrame();
    EXPECT_TRUE(colorNear(pixelAt(image, 10, 10), Color4B(0, 255, 0, 255)));
    // Inside the inner mask but outside the outer one. The next sample is the reverse, so together
    // they show that the clips intersect and do not add up.
    EXPECT_TRUE(colorNear(pixelAt(image, 100, 30), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 10, 80), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 10, 110), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 100, 110), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 124, 4), Color4B(255, 0, 0, 255)));
}

TEST_F(GlRendererTest, ProgramStateUniformsReachItsOwnDrawsOnly) {
    // The colour comes from the uniforms alone and v_color is left unused, so the white passed to
    // the first two quads has no effect. The texture gives only its alpha, which must be 1 for a
    // quad without a texture to come out opaque.
    const std::string fragment = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform mat3 u_mix;
out vec4 fragColor;
void main() { fragColor = vec4(u_mix * u_tint.rgb, u_tint.a) * texture(u_texture, v_texCoord).a; }
)";
    // The program is registered first because the states below find it by name.
    ProgramCache::instance().add("test_uniform_colour", ShaderProgram::create(ShaderProgram::defaultVertexSource(), fragment));
    RefPtr<ProgramState> red = ProgramState::create("test_uniform_colour");
    RefPtr<ProgramState> swapped = ProgramState::create("test_uniform_colour");
    // Static, so the callback can use the array without capturing it.
    static const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Column-major: the first column sends red into green.
    static const float redToGreen[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    red->setUniformVec4("u_tint", 1, 0, 0, 1);
    // This callback serves one named uniform next to a value set directly, while the other state
    // sets both of its uniforms from one callback for the whole state.
    red->setUniformCallback("u_mix", [](UniformSetter& s) { s.setMat3("u_mix", identity); });
    // Captured by reference and counted up when the state is applied, so it has to live until the
    // frame has ended.
    int calls = 0;
    swapped->setUniformCallback([&calls](UniformSetter& s) {
        ++calls;
        s.setVec4("u_tint", 1, 0, 0, 1);
        s.setMat3("u_mix", redToGreen);
    });
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 32, 32), Color4B::WHITE, nullptr, {}, red.get());
    submitQuad(*renderer, Rect(32, 0, 32, 32), Color4B::WHITE, nullptr, {}, swapped.get());
    // Drawn without a state right after two that set uniforms: it must come out in its plain
    // vertex colour.
    submitQuad(*renderer, Rect(64, 0, 32, 32), Color4B(0, 0, 255, 255));
    Image image = endFrame();
    // One batch uses this state, so its callback runs once for the frame.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(colorNear(pixelAt(image, 16, 16), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 48, 16), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 80, 16), Color4B(0, 0, 255, 255)));
    // The cache is shared by the whole test program, so the entry is taken out again.
    ProgramCache::instance().remove("test_uniform_colour");
}

TEST_F(GlRendererTest, AProgramThatDoesNotBuildDrawsWithTheStandardOne) {
    // Creating a program from source that cannot compile does not stop the test here; what counts
    // is that the draw still works.
    ProgramCache::instance().add("test_broken", ShaderProgram::create(ShaderProgram::defaultVertexSource(), "not glsl"));
    RefPtr<ProgramState> broken = ProgramState::create("test_broken");
    beginFrame();
    submitQuad(*renderer, Rect(0, 0, 32, 32), Color4B(0, 255, 0, 255), nullptr, {}, broken.get());
    // Green is the quad's vertex colour, so the quad was neither dropped nor drawn black.
    EXPECT_TRUE(colorNear(pixelAt(endFrame(), 16, 16), Color4B(0, 255, 0, 255)));
    ProgramCache::instance().remove("test_broken");
}

}  // namespace
}  // namespace stage::test
