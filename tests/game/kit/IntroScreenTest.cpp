// The narration overlay on its timeline: voice, follow-up and removal; Skip before and after the
// voice, twice, and the touches it keeps from the scene.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/kit/IntroScreen.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

constexpr const char* kVoice = "particle.mp3";  // any sound of the pack serves as the narration

class IntroScreenTest : public KitTest {
protected:
    // The layout values are set before the overlay is created. The 30 s voice outlasts the 10.4 s
    // narration, so it is still sounding whenever a test looks at it or skips it.
    void SetUp() override {
        KitTest::SetUp();
        isIphone5 = true;
        I5_Width = 130;
        audio().setEffectLength(30.0f);
        intro = IntroScreen::create();
        ASSERT_NE(intro, nullptr);
        // 1010 is the tag that standing() searches for.
        layer->addChild(intro, 10000, 1010);
    }

    // StartIntroScreen(1.0, …, 10.4, next) with a follow-up that lasts 2 s and marks its ends.
    void start() {
        stage::Sequence* next = stage::Sequence::create(stage::CallFunc::create([this] { nextStartedAt = frames(); }),
                                                        stage::DelayTime::create(2.0f),
                                                        stage::CallFunc::create([this] { nextEndedAt = frames(); }));
        // Voice at 1.0 s, follow-up at 1.0 + 10.4 = 11.4 s (frame 684), its end and the removal at
        // 13.4 s (frame 804).
        intro->StartIntroScreen(1.0f, "Lisa waits in the lobby.", kVoice, 10.4f, next);
    }

    // Works from the director's total frame count, so frames run by other helpers are included,
    // and a time already reached steps nothing.
    void advanceTo(float seconds) {
        int target = static_cast<int>(seconds * 60.0f + 0.5f);
        while (frames() < target) step();
    }
    int frames() const { return static_cast<int>(stage::Director::getInstance()->getTotalFrames()); }
    // Asks the layer by tag instead of using the intro pointer, which may no longer be valid once
    // the overlay is removed.
    bool standing() const { return layer->getChildByTag(1010) != nullptr; }
    // Reads the button from the overlay, so call it only while the overlay stands.
    void tapSkip() { tapOn(intro->getSkipButton()); }
    int count(const std::string& file) const {
        int n = 0;
        for (const std::string& played : effectsPlayed()) n += played == file;
        return n;
    }

    stage::test::LogCapture hostCalls{"host"};  // the promotion calls, kept off the output
    IntroScreen* intro = nullptr;
    // -1 means not reached, as no frame number is negative.
    int nextStartedAt = -1;
    int nextEndedAt = -1;
};

TEST_F(IntroScreenTest, IsLaidOutOnThePanelWithTheTextAtOnce) {
    // No frame is stepped after this, so the whole text must be there at once and not typed out
    // over time.
    start();
    EXPECT_EQ(intro->getTextLabel()->getString(), "Lisa waits in the lobby.");
    EXPECT_EQ(intro->getTextLabel()->getAnchorPoint(), stage::Vec2(0, 1));
    EXPECT_EQ(intro->getTextLabel()->getPosition(), stage::Vec2(100, 275));
    EXPECT_EQ(intro->getSkipButton()->getPosition(), stage::Vec2(690.5f, 1090.25f));
    EXPECT_EQ(intro->getSkipButton()->getLocalZOrder(), 100);
    auto* panel = dynamic_cast<stage::Sprite*>(findByFile("Intro_Panel.png"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), stage::Vec2(384, 175));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(findByFile("PopUp_Bg.png")->getScaleX(), 2.0f);
}

TEST_F(IntroScreenTest, VoiceAtTheDelayFollowUpAfterTheDurationRemovalAfterTheFollowUp) {
    start();
    // 0.98 s rounds to frame 59 and 1.0 s to frame 60, so the pair pins the voice to a single
    // frame. 11.38 s and 13.38 s work the same way for the follow-up and the removal.
    advanceTo(0.98f);
    EXPECT_EQ(count(kVoice), 0);
    advanceTo(1.0f);
    EXPECT_EQ(count(kVoice), 1);
    EXPECT_EQ(intro->getVoiceId(), lastEffectId(kVoice));
    advanceTo(11.38f);
    EXPECT_EQ(nextStartedAt, -1);
    advanceTo(11.4f);
    EXPECT_EQ(nextStartedAt, 684);
    advanceTo(13.38f);
    EXPECT_TRUE(standing()) << "visible while the follow-up runs";
    advanceTo(13.4f);
    EXPECT_EQ(nextEndedAt, 804);
    EXPECT_FALSE(standing());
}

TEST_F(IntroScreenTest, SkipBeforeTheVoiceMeansNoVoiceAndNoFollowUp) {
    start();
    advanceTo(0.5f);
    tapSkip();
    EXPECT_EQ(count("common pick.mp3"), 1);
    // The tap came at 0.5 s, and the overlay goes about 0.4 s later: still there at 0.88 s, gone
    // at 0.92 s.
    advanceTo(0.88f);
    EXPECT_TRUE(standing());
    advanceTo(0.92f);
    EXPECT_FALSE(standing());
    // Well past 1.0 s and 11.4 s, when the voice and the follow-up would have come had the Skip
    // not cancelled them.
    advanceTo(20.0f);
    EXPECT_EQ(count(kVoice), 0);
    EXPECT_EQ(nextStartedAt, -1);
}

TEST_F(IntroScreenTest, SkipDuringTheVoiceStopsItAtOnceAndTwiceIsOnce) {
    start();
    advanceTo(5.0f);
    // The id is kept in a local so that the same voice can be checked after the tap.
    unsigned voice = intro->getVoiceId();
    ASSERT_TRUE(audio().isEffectPlaying(voice));
    tapSkip();
    EXPECT_FALSE(audio().isEffectPlaying(voice));
    // The overlay is still standing here, so the button exists but must no longer answer: the
    // click sound stays at one.
    tapSkip();  // the overlay's touches are off now
    EXPECT_EQ(count("common pick.mp3"), 1);
    advanceTo(6.0f);
    EXPECT_FALSE(standing()) << "gone within a second of the Skip";
    advanceTo(20.0f);
    EXPECT_FALSE(standing());
    EXPECT_EQ(nextStartedAt, -1);
}

TEST_F(IntroScreenTest, SceneBeneathGetsNoTouchAndTheBackKeyChangesNothing) {
    int sceneTouches = 0;
    auto* listener = stage::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it. The listener sits on the layer that holds the overlay, so
    // the overlay is asked first and a count of zero means it kept the touch.
    listener->onTouchBegan = [&](stage::Touch*, stage::Event*) { return ++sceneTouches, true; };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    start();
    advanceTo(2.0f);
    tap(300, 500);
    back();
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_TRUE(standing());
    // The untouched timeline removes the overlay at 13.4 s, which also shows that the back key
    // didn't hold it up.
    advanceTo(14.0f);
    tap(300, 500);
    EXPECT_EQ(sceneTouches, 1) << "once the overlay is gone the scene hears again";
}

TEST_F(IntroScreenTest, AddedToASceneItStandsAtItsZAndTagAndHasBegun) {
    // A layer of its own keeps this overlay apart from the fixture's, which is never started here.
    stage::Layer* scene = stage::Layer::create();
    layer->addChild(scene);
    // With no follow-up the overlay goes straight after the narration, at 1.0 + 2.0 = 3.0 s, so it
    // must be gone by 3.1 s.
    IntroScreen* added = IntroScreen::addTo(scene, 1.0f, "Lisa waits in the lobby.", kVoice, 2.0f, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(scene->getChildByTag(IntroScreen::kSceneTag), added);
    EXPECT_EQ(added->getLocalZOrder(), IntroScreen::kSceneZ);
    EXPECT_EQ(added->getTextLabel()->getString(), "Lisa waits in the lobby.");
    advanceTo(1.1f);
    EXPECT_EQ(added->getVoiceId(), lastEffectId(kVoice));
    advanceTo(3.1f);
    EXPECT_EQ(scene->getChildByTag(IntroScreen::kSceneTag), nullptr);
}

}  // namespace
}  // namespace game::test
