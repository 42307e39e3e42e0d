// Level 2's get-ready scene: the two taps on the next button, taken only while nothing runs on the
// scene, and the end that follows the second.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/Parking.h"
#include "game/levels/morning/Get_ready.h"
#include "harness/LevelFixture.h"

namespace game::test {
namespace {

using namespace getready;

constexpr const char* kTapSound = "common pick.mp3";

class GetReadyTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        bootLevel<Get_ready>();
    }

    stage::Node* nextButton() const { return findByFile(kNextPicture); }
    stage::Node* hand() const { return findByFile(kHandPicture); }
    stage::SkeletonNode* girl() const { return dynamic_cast<stage::SkeletonNode*>(findByFile(kGirlJson)); }
    bool behindScreen() const { return girl()->getScaleX() == kBehindScreenScale; }
};

// The opening, the change behind the screen and the end each run on the scene; a tap meanwhile
// does nothing and does not count.
TEST_F(GetReadyTest, TapsCountOnlyWhileTheSceneIsIdle) {
    const struct {
        float time;  // from creation
        bool taken;
        bool behindScreenAfter;
    } taps[] = {
        {5.0f, false, false},    // the opening
        {11.05f, false, false},  // still the opening, until 11.11 s
        {11.2f, true, true},     // the first tap: she changes
        {12.5f, false, true},    // changing, until 3 s after it
        {14.3f, true, false},    // the second: she comes out dressed
        {20.0f, false, false},   // the end
        {25.0f, false, false},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.time);
        runTo(0, tap.time);
        int sounds = timesPlayed(kTapSound);
        tapBox(nextButton());
        EXPECT_EQ(timesPlayed(kTapSound) > sounds, tap.taken);
        EXPECT_EQ(behindScreen(), tap.behindScreenAfter);
        // Placed at once: her idle animations stop whatever runs on her every frame.
        step();
        EXPECT_EQ(girl()->getPosition(), fitted(tap.behindScreenAfter ? kBehindScreenPlace : kGirlPlace));
    }
    // The level ends 11.5 s after the second tap that was taken.
    runTo(0, 14.3f + kLevelEndTime - 2 * kFrame);
    EXPECT_EQ(layerChild<ExitPopup>(), nullptr);
    runTo(0, 14.3f + kLevelEndTime + 2 * kFrame);
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100000);
    EXPECT_EQ(popup->getTag(), 222);
}

// Each tap taken parks the hand; it comes back 3 s after the first, once she has changed, and not
// after the second.
TEST_F(GetReadyTest, TheHandComesBackOnlyAfterTheChange) {
    runTo(0, 11.2f);
    EXPECT_EQ(hand()->getPosition(), fitted(kHandPlace));
    int first = now();
    tapBox(nextButton());
    EXPECT_EQ(hand()->getPosition(), kParkedPlace);
    runTo(first, kChanging - kFrame);
    EXPECT_EQ(hand()->getPosition(), kParkedPlace);
    runTo(first, kChanging + kFrame);
    EXPECT_EQ(hand()->getPosition(), fitted(kHandPlace));

    tapBox(nextButton());
    runTo(first, kChanging + kLevelEndTime);
    EXPECT_EQ(hand()->getPosition(), kParkedPlace);
}

// After the second tap: her thought about the dress at 3 s, the admiring line and the burst at 8 s.
TEST_F(GetReadyTest, TheEndSpeaksOfTheDressThenAdmiresIt) {
    runTo(0, 11.2f);
    tapBox(nextButton());
    runTo(0, 14.3f);
    int second = now();
    tapBox(nextButton());
    ASSERT_TRUE(runUntilPlayed("How about this dress_ This will look amazing on her.mp3", 4.0f));
    EXPECT_NEAR((now() - second) * kFrame, 3.0f, 2 * kFrame);
    stage::Sprite* bubble = dynamic_cast<stage::Sprite*>(findByFile(kBubblePicture));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(findFirst<stage::Label>(bubble)->getString(), kDressThought);
    ASSERT_TRUE(runUntilPlayed(kAdmireVoice, 6.0f));
    EXPECT_NEAR((now() - second) * kFrame, 8.0f, 2 * kFrame);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(runUntilPlayed("particle.mp3", 0.2f));
}

}  // namespace
}  // namespace game::test
