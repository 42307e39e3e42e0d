// Nodes drawn through the GL renderer: sprites, labels, render textures, clipping, progress bars, custom
// programs and global z, checked at a few pixels.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "GlTestContext.h"
#include "PixelTextures.h"
#include "engine/platform/Files.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "harness/LogCapture.h"

namespace stage::test {
namespace {

const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);

class ScenePixelTest : public GlTest {
protected:
    Node* root() {
        if (!root_) root_ = Node::create();
        return root_.get();
    }
    Sprite* addSprite(Texture2D* texture, Vec2 position) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        root()->addChild(sprite);
        return sprite;
    }

    RefPtr<Node> root_;
};

TEST_F(ScenePixelTest, SpriteTintAndOpacityMultiplyItsPicture) {
    Sprite* sprite = addSprite(solidTexture(32, 32, Color4B(200, 200, 200, 255)), Vec2(64, 64));
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(128);
    Image image = drawFrame(root(), Color4F(0, 0, 1, 1));
    // 200 × tint × 128/255, over blue at 1 − 128/255.
    EXPECT_TRUE(colorNear(pixelAt(image, 64, 64), Color4B(100, 50, 127, 255), 3));
    EXPECT_TRUE(colorNear(pixelAt(image, 64, 84), Color4B(0, 0, 255, 255)));
}

TEST_F(ScenePixelTest, CorruptPictureDrawsThePlaceholder) {
    Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR) + "/render"});
    LogCapture log;
    Sprite* sprite = Sprite::create("corrupt.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(64, 64);
    sprite->setScale(128.0f / sprite->getContentSize().width, 128.0f / sprite->getContentSize().height);
    root()->addChild(sprite);
    Image image = drawFrame(root());
    // The magenta and grey checks of the placeholder, nothing else.
    int magenta = 0, grey = 0;
    for (int y = 0; y < kSize; y += 4)
        for (int x = 0; x < kSize; x += 4) {
            Color4B c = pixelAt(image, x, y);
            magenta += colorNear(c, Color4B(255, 0, 255, 255), 8) ? 1 : 0;
            grey += colorNear(c, Color4B(128, 128, 128, 255), 8) ? 1 : 0;
        }
    EXPECT_GT(magenta, 300);
    EXPECT_GT(grey, 300);
    EXPECT_EQ(log.count(), 1u) << log.joined();  // decoded, and found wanting, on first draw
    Files::instance().setSearchPaths({});
}

TEST_F(ScenePixelTest, LabelDrawsItsGlyphsInsideItsBoxInTheTextColourTimesTheTint) {
    Label* label = Label::createWithTTF("HH", "arial.ttf", 48);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->setColor(Color3B(255, 0, 255));  // tint: only the red of the yellow stays
    label->setPosition(64, 64);
    root()->addChild(label);
    Image image = drawFrame(root());
    Rect box = label->getBoundingBox();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Color4B c = pixelAt(image, x, y);
            bool lit = c.r > 128;
            EXPECT_LT(c.g, 8) << x << "," << y;
            if (box.containsPoint(Vec2(float(x) + 0.5f, float(y) + 0.5f)))
                inside += lit ? 1 : 0;
            else
                outside += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScenePixelTest, LabelLinesSitInTheirBoxAsAligned) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        bool right, top;  // the half of the box the glyphs must keep to
    };
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, false, true},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, true, false},
    };
    for (const Case& c : cases) {
        root()->removeAllChildren();
        Label* label = Label::createWithTTF("ii", "arial.ttf", 16, Size(120, 80), c.h, c.v);
        label->setPosition(64, 64);  // the box runs from (4, 24) to (124, 104)
        root()->addChild(label);
        Image image = drawFrame(root());
        int lit = 0, misplaced = 0;
        for (int y = 24; y < 104; ++y)
            for (int x = 4; x < 124; ++x) {
                if (pixelAt(image, x, y).r < 128) continue;
                ++lit;
                misplaced += ((x >= 64) != c.right || (y >= 64) != c.top) ? 1 : 0;
            }
        EXPECT_GT(lit, 10);
        EXPECT_EQ(misplaced, 0);
    }
}

TEST_F(ScenePixelTest, LabelOfAHundredThousandCharactersIsCutToTheTextureLimit) {
    LogCapture log("label");
    Label* label = Label::createWithTTF(std::string(100000, 'x'), "arial.ttf", 20);
    root()->addChild(label);
    drawFrame(root());
    drawFrame(root());
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_GT(label->getContentSize().width, float(renderer->maxTextureSize()));
    EXPECT_EQ(label->getTexture()->getPixelsWide(), renderer->maxTextureSize());
    EXPECT_EQ(log.count(), 1u) << log.joined();
}

TEST_F(ScenePixelTest, RenderTextureErasedByAZeroSrcAlphaStamp) {
    RenderTexture* canvas = RenderTexture::create(64, 64);
    ASSERT_NE(canvas, nullptr);
    canvas->setPosition(64, 64);
    root()->addChild(canvas);
    canvas->clear(1, 0, 0, 1);

    // The stamp's transparent middle clears the canvas there; its opaque rim keeps it.
    RefPtr<Sprite> stamp = Sprite::createWithTexture(paintedTexture(16, 16, [](int x, int y) {
        bool middle = x >= 4 && x < 12 && y >= 4 && y < 12;
        return middle ? Color4B(0, 0, 0, 0) : Color4B(255, 255, 255, 255);
    }));
    stamp->setBlendFunc({BlendFunc::ZERO, BlendFunc::SRC_ALPHA});
    stamp->setPosition(16, 48);  // in the canvas: left, near the top
    canvas->begin();
    canvas->drawNode(stamp.get());
    canvas->end();

    Image pixels = canvas->newImage();
    ASSERT_EQ(pixels.width, 64);
    EXPECT_TRUE(colorNear(pixelAt(pixels, 16, 48), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(colorNear(pixelAt(pixels, 10, 42), kRed));  // the stamp's rim
    EXPECT_TRUE(colorNear(pixelAt(pixels, 48, 16), kRed));

    // On screen the canvas stands upright, centred at (64, 64): the hole is at (48, 80).
    Image screen = drawFrame(root(), Color4F(0, 0, 1, 1));
    EXPECT_TRUE(colorNear(pixelAt(screen, 48, 80), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(colorNear(pixelAt(screen, 80, 48), kRed));
    EXPECT_TRUE(colorNear(pixelAt(screen, 10, 10), Color4B(0, 0, 255, 255)));  // outside the canvas
}

TEST_F(ScenePixelTest, RenderTextureDrawsANodeRelativeToItsParentOrAsOnScreen) {
    RefPtr<Node> layer = Node::create();
    layer->setPosition(20, 10);
    layer->setScale(2.0f);
    Sprite* dot = Sprite::createWithTexture(solidTexture(4, 4, kRed));
    dot->setPosition(8, 8);
    layer->addChild(dot);
    struct Case {
        RenderTexture::Placement placement;
        Vec2 centre;  // where the dot lands in the texture
        float side;
    };
    const Case cases[] = {
        {RenderTexture::Placement::RelativeToParent, {8, 8}, 4},
        {RenderTexture::Placement::OnScreen, {36, 26}, 8},
    };
    for (const Case& c : cases) {
        RefPtr<RenderTexture> canvas = RenderTexture::create(64, 64);
        canvas->beginWithClear(0, 0, 0, 0);
        canvas->drawNode(dot, c.placement);
        canvas->end();
        Image pixels = canvas->newImage();
        int inside = int(c.side / 2) - 1;
        EXPECT_TRUE(colorNear(pixelAt(pixels, int(c.centre.x), int(c.centre.y)), kRed));
        EXPECT_TRUE(colorNear(pixelAt(pixels, int(c.centre.x) + inside, int(c.centre.y) + inside), kRed));
        EXPECT_TRUE(colorNear(pixelAt(pixels, int(c.centre.x + c.side), int(c.centre.y)), Color4B(0, 0, 0, 0)));
    }
}

// A canvas laid over a squashed, shifted layer, and a copy of a node of a lowered sibling drawn into
// it as on screen: the copy covers the original, which can then go.
TEST_F(ScenePixelTest, RenderTextureInASquashedLayerShowsAnOnScreenCopyOverTheOriginal) {
    Node* layer = Node::create();
    layer->setPosition(10, 0);
    layer->setScale(1.0f, 0.5f);
    root()->addChild(layer);
    RenderTexture* canvas = RenderTexture::create(kSize, kSize);
    canvas->setPosition(kSize / 2.0f, kSize / 2.0f);
    layer->addChild(canvas, 1);
    Node* lowered = Node::create();
    lowered->setPosition(0, -20);
    layer->addChild(lowered);
    Sprite* dot = Sprite::createWithTexture(solidTexture(16, 16, kRed));
    dot->setPosition(40, 80);
    lowered->addChild(dot);

    canvas->drawNode(dot, RenderTexture::Placement::OnScreen);
    dot->setVisible(false);
    Image screen = drawFrame(root());
    // On screen the dot stood at (50, 30), 16 wide and 8 high.
    EXPECT_TRUE(colorNear(pixelAt(screen, 50, 30), kRed));
    EXPECT_TRUE(colorNear(pixelAt(screen, 43, 27), kRed));
    EXPECT_TRUE(colorNear(pixelAt(screen, 57, 33), kRed));
    EXPECT_TRUE(colorNear(pixelAt(screen, 50, 36), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(screen, 60, 15), kBlack));
}

// Drawn into between the frames that show it, a canvas reads back what was drawn last, every time.
TEST_F(ScenePixelTest, RenderTextureShownEveryFrameReadsBackWhatWasDrawnIntoItSince) {
    RenderTexture* canvas = RenderTexture::create(768, 1024);
    canvas->setPosition(kSize / 2.0f, kSize / 2.0f);
    root()->addChild(canvas);
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        bool red = frame % 2 == 0;
        canvas->clear(red ? 1.0f : 0.0f, 0, 0, red ? 1.0f : 0.0f);
        EXPECT_EQ(pixelAt(canvas->newImage(), 280, 330).a, red ? 255 : 0);
        // A frame as the director draws it, which nothing reads back.
        beginFrame();
        root()->visit(*renderer, AffineTransform::IDENTITY);
        renderer->endFrame();
    }
}

TEST_F(ScenePixelTest, RenderTextureSavesAPngWithOrWithoutAlpha) {
    RefPtr<RenderTexture> canvas = RenderTexture::create(8, 4);
    canvas->clear(0, 0.5f, 0, 0.5f);  // premultiplied: green 255 at half alpha
    auto dir = std::filesystem::temp_directory_path();
    std::string withAlpha = (dir / "render_texture_alpha.png").string();
    std::string opaque = (dir / "render_texture_rgb.png").string();
    ASSERT_TRUE(canvas->saveToFile(withAlpha, true));
    ASSERT_TRUE(canvas->saveToFile(opaque, false));
    auto decoded = Image::decode(*Files::readFile(withAlpha));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8);
    EXPECT_EQ(decoded->height, 4);
    EXPECT_TRUE(colorNear(pixelAt(*decoded, 3, 2), Color4B(0, 255, 0, 128), 3));
    auto rgb = Image::decode(*Files::readFile(opaque));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(pixelAt(*rgb, 3, 2).a, 255);
    std::filesystem::remove(withAlpha);
    std::filesystem::remove(opaque);
}

TEST_F(ScenePixelTest, ZeroSizeRenderTextureDrawsNothingAndSaysSo) {
    LogCapture log;
    RenderTexture* canvas = RenderTexture::create(0, 64);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(log.count(), 1u) << log.joined();
    root()->addChild(canvas);
    canvas->beginWithClear(1, 1, 1, 1);
    canvas->drawNode(Sprite::createWithTexture(solidTexture(4, 4, kRed)));
    canvas->end();
    EXPECT_EQ(canvas->newImage().width, 0);
    EXPECT_FALSE(canvas->saveToFile("nothing.png"));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(root()), 64, 64), kBlack));
}

// A render texture under a clipping node whose stencil is a picture shown elsewhere in the scene.
TEST_F(ScenePixelTest, ClippingNodeShowsItsChildrenOnlyWherePictureAlphaPassesTheThreshold) {
    // Stencil picture: left half opaque, right half at alpha 200 (0.78 < 0.95).
    auto mask = [](uint8_t rightAlpha) {
        return paintedTexture(64, 64, [rightAlpha](int x, int) {
            uint8_t a = x < 32 ? 255 : rightAlpha;
            return Color4B(a, a, a, a);
        });
    };
    Sprite* picture = addSprite(mask(200), Vec2(64, 64));
    picture->setColor(Color3B(0, 0, 255));
    ClippingNode* clip = ClippingNode::create(picture);
    clip->setAlphaThreshold(0.95f);
    root()->addChild(clip, 1);
    RenderTexture* ink = RenderTexture::create(128, 128);
    ink->setPosition(64, 64);
    clip->addChild(ink);
    ink->clear(1, 0, 0, 1);

    Image image = drawFrame(root());
    EXPECT_TRUE(colorNear(pixelAt(image, 40, 64), kRed));                 // opaque half: ink over the picture
    EXPECT_TRUE(colorNear(pixelAt(image, 88, 64), Color4B(0, 0, 200, 255), 3));  // faint half: the picture only
    EXPECT_TRUE(colorNear(pixelAt(image, 10, 10), kBlack));              // outside the picture: nothing

    // A new stencil at run time: now the right half passes too.
    Sprite* other = addSprite(mask(250), Vec2(64, 64));
    other->setVisible(true);
    clip->setStencil(other);
    Image swapped = drawFrame(root());
    EXPECT_TRUE(colorNear(pixelAt(swapped, 88, 64), kRed));
    EXPECT_TRUE(colorNear(pixelAt(swapped, 10, 10), kBlack));

    clip->setInverted(true);
    Image inverted = drawFrame(root());
    EXPECT_TRUE(colorNear(pixelAt(inverted, 10, 10), kRed));
    EXPECT_FALSE(colorNear(pixelAt(inverted, 40, 64), kRed));
}

TEST_F(ScenePixelTest, BarProgressTimerAtHalfShowsHalfThePicture) {
    struct Case {
        Vec2 midpoint, rate;
        Vec2 shown, hidden;  // sample points in the 64 × 64 picture at (32..96, 32..96)
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, {40, 64}, {88, 64}},   // grows rightwards
        {{1, 0.5f}, {1, 0}, {88, 64}, {40, 64}},   // grows leftwards
        {{0.5f, 0}, {0, 1}, {40, 40}, {40, 88}},   // grows upwards
    };
    for (const Case& c : cases) {
        root()->removeAllChildren();
        // The picture's left half is red, its right half green, so the right texels must go with the right place.
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(paintedTexture(
            64, 64, [](int x, int) { return x < 32 ? kRed : Color4B(0, 255, 0, 255); })));
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(50);
        bar->setPosition(64, 64);
        root()->addChild(bar);
        Image image = drawFrame(root());
        Color4B expected = c.shown.x < 64 ? kRed : Color4B(0, 255, 0, 255);
        EXPECT_TRUE(colorNear(pixelAt(image, int(c.shown.x), int(c.shown.y)), expected)) << c.midpoint.x;
        EXPECT_TRUE(colorNear(pixelAt(image, int(c.hidden.x), int(c.hidden.y)), kBlack)) << c.midpoint.x;
    }
}

TEST_F(ScenePixelTest, SpriteWithAProgramStateDrawsThroughItsProgramWithItsOwnUniforms) {
    // A program of the test's own: the texel's channels mixed by a 3 x 3 uniform, its coverage
    // scaled by a float uniform.
    const std::string fragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_channelMix;
uniform float u_coverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_texCoord);
    vec3 mixed = u_channelMix * texel.rgb;
    fragColor = vec4(mixed, texel.a) * vec4(1.0, 1.0, 1.0, u_coverage);
}
)";
    ProgramCache::instance().add("test_channel_mix",
                                 ShaderProgram::create(ShaderProgram::defaultVertexSource(), fragment));
    RefPtr<Texture2D> red = solidTexture(16, 16, kRed);
    Sprite* plain = addSprite(red.get(), Vec2(20, 64));
    Sprite* mixed = addSprite(red.get(), Vec2(60, 64));
    Sprite* faded = addSprite(red.get(), Vec2(100, 64));
    // Stored row by row, handed over without transposing: the shader sees the transpose.
    static const std::array<float, 9> redToGreen = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    static const std::array<float, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (auto [sprite, matrix, coverage] : {std::tuple{mixed, &redToGreen, 1.0f}, std::tuple{faded, &identity, 0.5f}}) {
        ProgramState* state = ProgramState::create("test_channel_mix");
        state->setUniformFloat("u_coverage", coverage);
        state->setUniformCallback("u_channelMix",
                                  [mix = matrix](UniformSetter& s) { s.setMat3("u_channelMix", mix->data()); });
        sprite->setProgramState(state);
    }
    plain->setColor(Color3B(0, 0, 255));  // the default program uses the tint; the custom one would not
    Image image = drawFrame(root());
    EXPECT_TRUE(colorNear(pixelAt(image, 20, 64), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 60, 64), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(pixelAt(image, 100, 64), Color4B(255, 0, 0, 255)));  // ONE, 1 − α over black
    EXPECT_EQ(renderer->batchesLastFrame(), 3u);
    ProgramCache::instance().remove("test_channel_mix");
}

TEST_F(ScenePixelTest, LiftedSpritesShowAboveLaterParentsAndKeepOneBatchPerTexture) {
    // Parent i holds a green square over red i - 1 and a lifted red square i: the tree alternates
    // the textures, the groups bring each texture's squares together.
    RefPtr<Texture2D> red = solidTexture(16, 16, kRed);
    RefPtr<Texture2D> green = solidTexture(16, 16, Color4B(0, 255, 0, 255));
    constexpr int kSpots = 3;
    auto spot = [](int i) { return Vec2(20.0f + 40.0f * static_cast<float>(i), 64.0f); };
    for (int i = 0; i <= kSpots; ++i) {
        Node* parent = Node::create();
        root()->addChild(parent);
        if (i > 0) {
            Sprite* cover = Sprite::createWithTexture(green.get());
            cover->setPosition(spot(i - 1));
            parent->addChild(cover);
        }
        if (i == kSpots) continue;
        Sprite* lifted = Sprite::createWithTexture(red.get());
        lifted->setPosition(spot(i));
        lifted->setGlobalZOrder(1.0f);
        parent->addChild(lifted);
    }
    Image image = drawFrame(root());
    for (int i = 0; i < kSpots; ++i)
        EXPECT_TRUE(colorNear(pixelAt(image, static_cast<int>(spot(i).x), 64), kRed)) << "spot " << i;
    EXPECT_EQ(renderer->batchesLastFrame(), 2u);
}

TEST_F(ScenePixelTest, ALiftedChildOfAClippingNodeStaysClippedAndUnderLaterNodes) {
    // The stencil covers the left half; the clipped child, lifted, would fill the frame.
    Sprite* mask = Sprite::createWithTexture(solidTexture(64, 128, Color4B(255, 255, 255, 255)));
    mask->setPosition(32, 64);
    ClippingNode* clip = ClippingNode::create(mask);
    root()->addChild(clip);
    Sprite* lifted = Sprite::createWithTexture(solidTexture(128, 128, kRed));
    lifted->setPosition(64, 64);
    lifted->setGlobalZOrder(500.0f);
    clip->addChild(lifted);
    addSprite(solidTexture(16, 16, Color4B(0, 255, 0, 255)), Vec2(32, 32));

    Image image = drawFrame(root());
    EXPECT_TRUE(colorNear(pixelAt(image, 32, 100), kRed));
    EXPECT_TRUE(colorNear(pixelAt(image, 96, 100), kBlack)) << "outside the stencil";
    EXPECT_TRUE(colorNear(pixelAt(image, 32, 32), Color4B(0, 255, 0, 255))) << "a later node of global z 0";
}

}  // namespace
}  // namespace stage::test
