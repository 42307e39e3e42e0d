// Node helpers: the layer-parent rule for sprites, backgrounds, particles, the hit test, the loading
// cover and the stored counters.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "harness/LogCapture.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/LabelHelpers.h"
#include "game/kit/NodeHelpers.h"

namespace game::test {
namespace {

using NodeHelpersTest = KitTest;

// Builds nodes with the helpers under the fixture's layer, then reads back scale, position,
// z-order and parent. setWindow gives the frame and the design resolution one size, so an expected
// scale is simply that size over the base size; it has to run before the helper whose result is
// checked. Tests that set the global isIphone5 leave it changed and rely on the fixture restoring
// the load values around each test. Most checks read the nodes straight after creation, while the
// particle and spinner tests must let time pass first.
void setWindow(float width, float height) {
    stage::Director::getInstance()->setFrameSize(width, height);
    stage::Director::getInstance()->setDesignResolutionSize(width, height);
}

TEST_F(NodeHelpersTest, SpritesTakeTheWindowScaleOnlyUnderALayer) {
    enum class Parent { PlainLayer, LayerSubclass, ColourLayer, Sprite, PlainNode, Scene, Menu };
    // Each axis has its own factor, and the base turns with the window: 768 x 1024 upright, 1024 x
    // 768 lying. So 768 x 2048 gives 1 and 2, while 1536 x 1024 gives 1536/1024 = 1.5 and 1024/768
    // = 4/3.
    const struct Case {
        Parent parent;
        float width, height;
        float scaleX, scaleY;
    } cases[] = {
        {Parent::PlainLayer, 768, 1024, 1, 1},      {Parent::PlainLayer, 1536, 2048, 2, 2},
        {Parent::PlainLayer, 768, 2048, 1, 2},      {Parent::PlainLayer, 2048, 1536, 2, 2},
        {Parent::LayerSubclass, 768, 2048, 1, 2},   {Parent::ColourLayer, 1536, 1024, 1.5f, 4.0f / 3.0f},
        {Parent::Sprite, 1536, 2048, 1, 1},         {Parent::PlainNode, 1536, 2048, 1, 1},
        {Parent::Scene, 1536, 2048, 1, 1},         {Parent::Menu, 1536, 2048, 1, 1},
    };
    for (const Case& c : cases) {
        setWindow(c.width, c.height);
        stage::Node* parent = nullptr;
        switch (c.parent) {
            case Parent::PlainLayer: parent = stage::Layer::create(); break;
            // Stands for a class derived from the layer, which must be scaled like a plain layer.
            case Parent::LayerSubclass: parent = HintAnimation::create(); break;
            case Parent::ColourLayer: parent = stage::ColorLayer::create(); break;
            case Parent::Sprite: parent = stage::Sprite::create("Common_Indication_Hand.png"); break;
            case Parent::PlainNode: parent = stage::Node::create(); break;
            case Parent::Scene: parent = stage::Scene::create(); break;
            case Parent::Menu: parent = stage::Menu::create(); break;
        }
        layer->addChild(parent);
        // The sprite goes under the parent being tested, not under the fixture's layer, because
        // the parent's type decides the scale.
        stage::Sprite* sprite = createSprite(parent, "Setting_Skip.png", 10.0f, 20.0f);
        ASSERT_NE(sprite, nullptr);
        SCOPED_TRACE(testing::Message() << "parent " << static_cast<int>(c.parent) << " window " << c.width << "x"
                                        << c.height);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY);
        EXPECT_EQ(sprite->getPosition(), stage::Vec2(10.0f, 20.0f));  // positions are never scaled
        EXPECT_EQ(sprite->getParent(), parent);
    }
}

TEST_F(NodeHelpersTest, FormsWithoutZAddAtZeroSoTheLaterDrawsOnTop) {
    stage::Sprite* first = createSprite(layer, "Setting_Skip.png", stage::Vec2{1, 2});
    stage::Sprite* second = createSprite(layer, "Setting_Skip.png", 3.0f, 4.0f);
    // Made third but with z -1, so it has to move ahead of the two sprites at 0.
    stage::Sprite* below = createSprite(layer, "Setting_Skip.png", stage::Vec2{5, 6}, -1);
    stage::Sprite* onTexture =
        createSprite(layer, stage::TextureCache::instance().addImage("Setting_Skip.png"), 7.0f, 8.0f, 3);
    EXPECT_EQ(first->getLocalZOrder(), 0);
    EXPECT_EQ(second->getLocalZOrder(), 0);
    EXPECT_EQ(onTexture->getLocalZOrder(), 3);
    EXPECT_EQ(onTexture->getPosition(), stage::Vec2(7, 8));
    // No step runs between adding and reading, so the list must already be in draw order: lowest z
    // first, and creation order where z is equal.
    const auto& children = layer->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], below);
    EXPECT_EQ(children[1], first);
    EXPECT_EQ(children[2], second);
    EXPECT_EQ(children[3], onTexture);
}

TEST_F(NodeHelpersTest, ANullParentOrAMissingPictureNeverCrashes) {
    stage::test::LogCapture log;
    EXPECT_EQ(createSprite(nullptr, "Setting_Skip.png", 0.0f, 0.0f), nullptr);
    // The cast picks the texture overload. A null texture gives no sprite, while a missing file
    // below gives one with the placeholder picture and a log entry, so callers have to check for
    // null only in the first case.
    EXPECT_EQ(createSprite(layer, static_cast<stage::Texture2D*>(nullptr), 0.0f, 0.0f, 0), nullptr);
    stage::Sprite* missing = createSprite(layer, "no such picture.png", 1.0f, 1.0f);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_TRUE(log.has("no such picture.png"));
}

TEST_F(NodeHelpersTest, LabelsAndButtonsAreFittedWhateverTheirParent) {
    setWindow(1536, 2048);
    stage::Sprite* panel = createSprite(layer, "Exit_Popup.png", 384.0f, 512.0f);
    // The panel is a sprite, which would leave a child sprite at scale 1; the caption still gets
    // 1536/768 = 2.
    stage::Label* caption = createLabel(panel, "Yes", "arialbd_0.ttf", 100, 50, 30, stage::Color3B::WHITE, 1);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getParent(), panel);
    // With the anchor at 0.7 of the height, more of the text lies below the given point than above
    // it.
    EXPECT_EQ(caption->getAnchorPoint(), stage::Vec2(0.5f, 0.7f));
    EXPECT_EQ(caption->getPosition(), stage::Vec2(100, 50));
    EXPECT_EQ(caption->getTag(), 1);
    EXPECT_EQ(caption->getLocalZOrder(), 1);
    EXPECT_EQ(caption->getScaleX(), 2.0f);
    EXPECT_EQ(caption->getColor(), stage::Color3B::WHITE);
    stage::Label* system = createLabelSystem(layer, "Hi", "Arial Rounded MT Bold", 0, 0, 20, stage::Color3B(0, 0, 255), 7);
    EXPECT_EQ(system->getColor(), stage::Color3B(0, 0, 255));

    int pressed = 0;
    stage::MenuItemImage* button =
        createButton(panel, "Exit_PopupBtn.png", "Exit_PopupBtn.png", [&](stage::Ref*) { ++pressed; }, 20, 30);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getScaleX(), 2.0f);
    // The button comes wrapped in a menu of its own. The menu carries the position and the item
    // carries the scale, so code that moves the button has to move its parent.
    auto* menu = dynamic_cast<stage::Menu*>(button->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), panel);
    EXPECT_EQ(menu->getPosition(), stage::Vec2(20, 30));
}

TEST_F(NodeHelpersTest, BackgroundIsTheTallPictureUnscaledOnlyWithTheTallLayout) {
    setWindow(1536, 2048);
    isIphone5 = true;
    stage::Sprite* tall = createBackground(layer, "Loading_Bgipad.png", "PopUp_Bg.png");
    EXPECT_EQ(tall->getFileName(), "PopUp_Bg.png");
    EXPECT_FLOAT_EQ(tall->getScaleX(), 1.0f);
    // The middle of the window: 1536/2 and 2048/2.
    EXPECT_EQ(tall->getPosition(), stage::Vec2(768, 1024));

    // Without a tall picture the plain one is used even in the tall layout, and it is stretched by
    // the window factor of 2.
    stage::Sprite* plain = createBackground(layer, "Loading_Bgipad.png", nullptr);
    EXPECT_EQ(plain->getFileName(), "Loading_Bgipad.png");
    EXPECT_FLOAT_EQ(plain->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 2.0f);

    isIphone5 = false;
    // With the tall layout off, the tall picture is ignored although one is given.
    EXPECT_EQ(createBackground(layer, "Loading_Bgipad.png", "PopUp_Bg.png")->getFileName(), "Loading_Bgipad.png");
}

TEST_F(NodeHelpersTest, ParticleFlagsStopAtOnceAndKeepOrDropTheFinishedSystem) {
    // The first flag stops emission at once, the second removes the system when it has finished,
    // and the last argument is the z-order.
    stage::ParticleSystem* stopped = AddParticle(layer, "ToolCompleteParticle.plist", {100, 200}, true, false, 7);
    stage::ParticleSystem* kept = AddParticle(layer, "ToolCompleteParticle.plist", {100, 200}, false, false, 0);
    // Only the child count speaks for this system later, because its pointer must not be followed
    // once it has left the layer.
    stage::ParticleSystem* dropped = AddParticle(layer, "ToolCompleteParticle.plist", {100, 200}, false, true, 0);
    EXPECT_FALSE(stopped->isActive());
    EXPECT_EQ(stopped->getLocalZOrder(), 7);
    EXPECT_EQ(stopped->getPosition(), stage::Vec2(100, 200));
    EXPECT_TRUE(kept->isActive());
    advance(3.0f);  // the tool burst emits for 0.5 s; its particles live about a second
    EXPECT_EQ(kept->getParent(), layer);
    EXPECT_TRUE(kept->isFinished());
    EXPECT_EQ(layer->getChildrenCount(), 2u) << "the auto-removing system left, the others stayed";
    (void)dropped;
}

TEST_F(NodeHelpersTest, HitTestUsesTheBoxUnderItsOwnParentAndACentredBoxElsewhere) {
    // Centred on (200, 300), the box spans x 130 to 270 and y 265 to 335, so 131 is a hit and 129
    // a miss.
    stage::Sprite* direct = createSprite(layer, "Setting_Skip.png", 200.0f, 300.0f);  // 140 x 70
    EXPECT_TRUE(isObjectIntersect({200 - 69, 300 + 34}, direct, layer));
    EXPECT_FALSE(isObjectIntersect({200 - 71, 300}, direct, layer));

    stage::Node* container = stage::Node::create();
    container->setPosition(100, 50);
    layer->addChild(container);
    // The container's offset puts the sprite at (300, 350) in the layer, where the centred box
    // spans x 230 to 370 and y 315 to 385.
    stage::Sprite* nested = createSprite(container, "Setting_Skip.png", 200.0f, 300.0f);
    nested->setAnchorPoint({0, 0});  // the centred box ignores the anchor
    EXPECT_TRUE(isObjectIntersect({300 + 69, 350 - 34}, nested, layer));
    // This point tells the two rules apart: a box that honoured the (0, 0) anchor would span x 300
    // to 440 and contain 371.
    EXPECT_FALSE(isObjectIntersect({300 + 71, 350}, nested, layer));
    EXPECT_FALSE(isObjectIntersect({300, 350}, nullptr, layer));
}

TEST_F(NodeHelpersTest, LoadingCoverComesAndGoesByItsTags) {
    isIphone5 = true;
    RemoveLoadingScreen(layer);  // nothing to remove
    AddLoadingScreen(layer);
    stage::Node* background = layer->getChildByTag(kLoadingBackgroundTag);
    stage::Node* spinner = layer->getChildByTag(kLoadingSpinnerTag);
    auto* title = dynamic_cast<stage::Sprite*>(layer->getChildByTag(kLoadingTitleTag));
    ASSERT_TRUE(background && spinner && title);
    // Both z-orders fit a 32-bit int, and the spinner's is the larger, so it draws over the
    // background.
    EXPECT_EQ(background->getLocalZOrder(), 455564566);
    EXPECT_FLOAT_EQ(background->getScaleX(), 1.3f);
    EXPECT_EQ(spinner->getLocalZOrder(), 564646566);
    EXPECT_EQ(title->getFileName(), "Main_MultiTitle_10.png");
    advance(0.5f);
    // 100 degrees in half a second is a steady 200 degrees per second.
    EXPECT_NEAR(spinner->getRotation(), 100.0f, 0.01f);
    RemoveLoadingScreen(layer);
    // The layer was empty before the cover was added, so a count of 0 shows that nothing of it
    // stays behind.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(NodeHelpersTest, StoredCountersStartAtZeroAndAreFlushed) {
    EXPECT_EQ(GetValueForKey("Coins"), 0);
    IncrementItem("Coins");
    IncrementItem("Coins");
    DecrementItem("Coins");
    // A key never stored counts from 0 and there is no floor, so one decrement leaves -1.
    DecrementItem("Lives");
    EXPECT_EQ(GetValueForKey("Coins"), 1);
    // Reading through the store itself shows that the helper uses the key unchanged.
    EXPECT_EQ(stage::SettingsStore::instance().getInt("Lives"), -1);
    EXPECT_EQ(getFormatedString("Level : %d", 12), "Level : 12");
}

}  // namespace
}  // namespace game::test
