// The round fade: what is drawn frame by frame, the swap at half time and the touch lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "KitFixture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "harness/RecordingRenderer.h"

namespace game::test {
namespace {

// Runs the fade between two scenes that each show a different picture, and tells from the recorded
// draws which scene is on screen. The set-up puts one picture in the fixture's scene and the other
// in the incoming scene, so a file name in the last frame stands for a scene. The tests then hand
// the fade to the director and step it frame by frame, watching the swap, the covering picture and
// the dispatcher's touch switch. The renderer belongs to the director, and the fixture only looks
// into it.
class TransitionRoundFadeTest : public KitTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the layer it provides gets a sprite below.
        KitTest::SetUp();
        auto recording = std::make_unique<stage::test::RecordingRenderer>();
        // The plain pointer is taken before the move, since the unique pointer is empty
        // afterwards.
        renderer = recording.get();
        director()->setRenderer(std::move(recording));
        createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
        incoming = stage::Scene::create();
        incomingLayer = stage::Layer::create();
        incoming->addChild(incomingLayer);
        createSprite(incomingLayer, "Setting_Level.png", 100.0f, 100.0f);
    }

    static stage::Director* director() { return stage::Director::getInstance(); }
    static bool touchesOn() { return director()->getEventDispatcher()->isEnabled(); }

    // Whether the last frame drew the picture, and whether it was the last picture drawn (only the
    // banner band, a plain colour without a texture, may come after it).
    bool drew(const std::string& file) const {
        for (const auto& draw : renderer->lastFrame())
            if (draw.texture && draw.texture->getPath() == file) return true;
        return false;
    }
    bool drewLast(const std::string& file) const {
        // Walks the draws from the last to the first and answers at the first one with a texture,
        // so untextured draws on top don't count. A frame without textures gives false.
        const auto& draws = renderer->lastFrame();
        for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw)
            if (draw->texture) return draw->texture->getPath() == file;
        return false;
    }

    stage::test::RecordingRenderer* renderer = nullptr;
    stage::RefPtr<stage::Scene> incoming;  // a reset drains the pool
    stage::Layer* incomingLayer = nullptr;
};

TEST_F(TransitionRoundFadeTest, ScenesSwapAtHalfTimeUnderTheShrunkenPicture) {
    const struct {
        float duration;
        int swapFrame;
        int endFrame;
    } cases[] = {{1.0f, 30, 60}, {0.5f, 15, 30}};
    std::string outgoingPicture = "Setting_Skip.png", incomingPicture = "Setting_Level.png";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        TransitionRoundFade* fade = TransitionRoundFade::create(c.duration, incoming.get());
        director()->replaceScene(fade);
        // At 60 frames a second a fade of 1 s swaps at frame 30 and ends at 60, and one of 0.5 s
        // at 15 and 30. The loop stops one frame short of the end, as the fade is looked at only
        // while it is the running scene.
        for (int frame = 1; frame < c.endFrame; ++frame) {
            step();
            SCOPED_TRACE(frame);
            bool swapped = frame >= c.swapFrame;
            EXPECT_EQ(drew(outgoingPicture), !swapped);
            EXPECT_EQ(drew(incomingPicture), swapped);
            EXPECT_TRUE(drewLast("CCTransitionRoundFade.png"));
            EXPECT_FALSE(touchesOn());
            auto* picture = fade->getChildByTag(kRoundFadeTag);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getLocalZOrder(), 2);
            // The picture has shrunk to its own size exactly when the scenes change, and one frame
            // earlier it is still larger.
            if (frame == c.swapFrame) {
                EXPECT_NEAR(picture->getScaleX(), 1.0f, 1e-4f);
            }
            if (frame == c.swapFrame - 1) {
                EXPECT_GT(picture->getScaleX(), 1.0f);
            }
        }
        step();
        EXPECT_EQ(director()->getRunningScene(), incoming.get());
        EXPECT_TRUE(touchesOn());
        EXPECT_TRUE(drew(incomingPicture));
        EXPECT_FALSE(drew("CCTransitionRoundFade.png"));
        // The next case fades from here to a scene showing the first picture again.
        std::swap(outgoingPicture, incomingPicture);
        // A fresh scene is needed because the former incoming one is now running and becomes the
        // outgoing side of the next fade.
        incoming = stage::Scene::create();
        createSprite(incoming.get(), incomingPicture, 100.0f, 100.0f);
    }
}

TEST_F(TransitionRoundFadeTest, ATapWhileItRunsReachesNoScene) {
    int taps = 0;
    auto* listener = stage::EventListenerTouchOneByOne::create();
    // The comma counts the tap and then returns true, which claims the touch. The listener tests
    // no position, so a tap that gets through to it is counted wherever it lands.
    listener->onTouchBegan = [&](stage::Touch*, stage::Event*) { return ++taps, true; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, incomingLayer);
    director()->replaceScene(TransitionRoundFade::create(1.0f, incoming.get()));
    // At 0.75 s the swap at 0.5 s is over and the listener's layer is already on screen, so only
    // the lock can hold the tap back. The second tap comes at 1.25 s, after the end.
    advance(0.75f);
    tap(100, 100);
    EXPECT_EQ(taps, 0);
    advance(0.5f);
    tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(TransitionRoundFadeTest, FirstSceneOfTheAppFadesInFromAnEmptyScene) {
    // The reset leaves the director without the fixture's scene, so the fade has nothing to come
    // from and must supply an empty outgoing scene itself.
    director()->reset();
    TransitionRoundFade* fade = TransitionRoundFade::create(1.0f, incoming.get(), stage::Color3B::WHITE);
    EXPECT_EQ(fade->getColor4B(), stage::Color4B(255, 255, 255, 0));
    director()->replaceScene(fade);
    step();
    ASSERT_NE(fade->getOutScene(), nullptr);
    EXPECT_EQ(fade->getOutScene()->getChildrenCount(), 0u);
    advance(1.0f);
    EXPECT_EQ(director()->getRunningScene(), incoming.get());
}

}  // namespace
}  // namespace game::test
