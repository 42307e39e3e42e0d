// The bath before the girl gets in: her opening thoughts and their Skip, the faucet that fills the
// tub, the dish and the gel dragged into it, and the reminders.
#include <gtest/gtest.h>

#include "BathFixture.h"
#include "engine/scene/Label.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/Parking.h"

namespace game::test {
namespace {

using namespace bath;

constexpr const char* kFirstThoughtVoice = "On my first day, will I be able to make friends_.mp3";

class BathViewTest : public BathFixture {
protected:
    void SetUp() override {
        BathFixture::SetUp();
        bootBath();
    }

    stage::SkeletonNode* standingGirl() const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(kStandingGirlJson));
    }
    stage::Sprite* bubble() const { return picture(kBubblePicture); }
    stage::Sprite* skipButton() const { return picture(kSkipPicture); }
    stage::Sprite* dish() const { return picture(kFlowerDish.restPicture); }
    bool tubFilling() const { return picture(kTapWaterFirst)->isVisible(); }
    // The water's surface, whichever of its pictures it shows.
    stage::Node* surface() const {
        for (const char* frame : kSurfaceFrames)
            if (stage::Node* found = findByFile(frame)) return found;
        return picture(kTubWaterFirst);
    }
    // The opening is over once the girl and the cover have gone and Skip has shrunk away.
    bool openingOver() const {
        return standingGirl()->getPosition() == kParkedPlace && picture(kCoverPicture)->getScaleX() == 0.0f &&
               skipButton()->getScaleX() == 0.0f;
    }
};

// Her lines come at their times, her thoughts in the bubble with them, and only the end of the
// opening lets the player at the faucet.
TEST_F(BathViewTest, TheOpeningSpeaksHerThoughtsAndThenHandsOverTheFaucet) {
    const struct {
        const char* voice;
        float time;
        const char* thought;  // in the bubble from then on
    } lines[] = {
        {kOpeningVoice, 1.0f, nullptr},
        {kFirstThoughtVoice, 6.0f, kThoughtTexts[0]},
        {"I should look super fresh and energetic.mp3", 9.25f, kThoughtTexts[1]},
        {"Oh no I dont want be late let me take bath first.mp3", 12.25f, kThoughtTexts[2]},
        {kFillTubVoice, 17.25f, nullptr},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.voice);
        ASSERT_TRUE(runUntilPlayed(line.voice, 20.0f));
        EXPECT_NEAR(frameOf(line.voice) * kFrame, line.time, 2 * kFrame);
        if (line.thought) {
            EXPECT_TRUE(bubble()->isVisible());
            EXPECT_EQ(findFirst<stage::Label>(bubble())->getString(), line.thought);
        }
        // The faucet and the pause button wait for the opening's end.
        if (line.time < kThoughtsEnd) {
            tapBox(picture(kFaucetPicture));
            EXPECT_FALSE(tubFilling());
            tapBox(pauseButton());
            step(framesIn(0.5f));
            EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);
        }
    }
    EXPECT_TRUE(openingOver());
    EXPECT_FALSE(bubble()->isVisible());
    tapBox(picture(kFaucetPicture));
    EXPECT_TRUE(tubFilling());
}

class SkipAt : public BathViewTest, public ::testing::WithParamInterface<float> {};

// Skip ends the opening at once, its first line included when it is still to come; touches and
// the first prompt come back 2 s after the button's press.
TEST_P(SkipAt, EndsTheOpeningAndEveryLineStillToCome) {
    const float skipAt = GetParam();
    runTo(0, skipAt);
    int skipped = now();
    tapBox(skipButton());
    if (skipAt > 6.0f) {
        EXPECT_TRUE(stopped(plays(kFirstThoughtVoice).front().id));
    }

    runTo(skipped, 3.0f * kSkipPressStep + kFrame);
    EXPECT_TRUE(openingOver());
    tapBox(picture(kFaucetPicture));
    EXPECT_FALSE(tubFilling()) << "touches are off";
    runTo(skipped, 3.0f * kSkipPressStep + kAfterSkip + kFrame);
    EXPECT_EQ(timesPlayed(kFillTubVoice), 1);
    tapBox(picture(kFaucetPicture));
    EXPECT_TRUE(tubFilling());

    // Nothing of the opening is heard after the Skip.
    runTo(skipped, 20.0f);
    EXPECT_EQ(timesPlayed(kOpeningVoice), skipAt > 1.0f ? 1 : 0);
    EXPECT_EQ(timesPlayed("Oh no I dont want be late let me take bath first.mp3"), 0);
    EXPECT_EQ(timesPlayed(kFillTubVoice), 1);
}

INSTANTIATE_TEST_SUITE_P(Bath, SkipAt, ::testing::Values(0.5f, 7.0f));

// The faucet runs once: the stream, the water rising until its last picture, 2.6 s after the tap,
// when its sound stops; the panel comes at 6 s and touches at 8 s.
TEST_F(BathViewTest, TheFaucetFillsTheTubOnceAndThePanelFollows) {
    openBath();
    int tapped = now();
    tapBox(picture(kFaucetPicture));
    const Played* water = lastPlay(kWaterPourSound);
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(playedLooping(kWaterPourSound));
    tapBox(picture(kFaucetPicture));
    EXPECT_EQ(timesPlayed(kWaterPourSound), 1) << "the faucet is tapped once";

    runTo(tapped, 2.6f - kFrame);
    EXPECT_FALSE(stopped(water->id));
    EXPECT_FALSE(surface()->isVisible());
    runTo(tapped, 2.6f + kFrame);
    EXPECT_TRUE(stopped(water->id));
    EXPECT_TRUE(surface()->isVisible());
    EXPECT_TRUE(picture("bath_watter_9.png")->isVisible());

    runTo(tapped, kPanelAfterFaucet - kFrame);
    EXPECT_EQ(dish(), nullptr);
    runTo(tapped, kPanelAfterFaucet + kFrame);
    ASSERT_NE(dish(), nullptr);
    EXPECT_EQ(picture(kShowerGel.restPicture)->getOpacity(), kLockedGel);
    tapBox(dish());
    EXPECT_FALSE(picture(kFlowerDish.heldPicture)) << "touches are still off";
    runTo(tapped, kFaucetTouchesOff + kFrame);
    ASSERT_TRUE(runUntilPlayed(kPetalsVoice, 0.1f));
}

// A held item drops into the tub as soon as it meets it during the drag; let go anywhere else it
// goes back to the panel and can be taken again. The gel waits for the petals.
TEST_F(BathViewTest, TheDishDropsWhenItMeetsTheTubAndGoesBackOtherwise) {
    openBath();
    fillTub();
    stage::Sprite* dishSprite = dish();
    stage::Sprite* gel = picture(kShowerGel.restPicture);
    const stage::Vec2 rest = dishSprite->getPosition();

    tapAt(gel->getPosition());
    EXPECT_EQ(gel->getOpacity(), kLockedGel);

    downAt(rest);
    EXPECT_EQ(dishSprite->getOpacity(), kInHand);
    EXPECT_EQ(pauseButton()->getOpacity(), 0);
    moveTo(stage::Vec2{384.0f, 700.0f});
    upAt(stage::Vec2{384.0f, 700.0f});
    EXPECT_EQ(dishSprite->getOpacity(), kFree);
    EXPECT_EQ(pauseButton()->getOpacity(), 255);
    step(framesIn(kItemReturnTime) + 1);
    EXPECT_EQ(dishSprite->getPosition(), rest);
    EXPECT_EQ(dishSprite->getSourceFileName(), kFlowerDish.restPicture);

    downAt(rest);
    stage::Vec2 target = fitted(kFlowerDish.target);
    moveTo(stage::Vec2{target.x, target.y} - kHeldItemLift);
    EXPECT_EQ(dishSprite->getOpacity(), kBusy) << "dropped during the move, before the finger is lifted";
    EXPECT_EQ(dishSprite->getPosition(), fitted(kFlowerDish.dropped));
    moveTo(stage::Vec2{384.0f, 700.0f});
    EXPECT_EQ(dishSprite->getPosition(), fitted(kFlowerDish.dropped)) << "no longer in the hand";
    upAt(stage::Vec2{384.0f, 700.0f});

    step(framesIn(kBeforeTilt + kTiltTime) + 1);
    EXPECT_EQ(gel->getOpacity(), kFree);
    for (stage::Node* petal : findAllByFile(kPetalA)) EXPECT_TRUE(petal->isVisible());
}

// Nobody touching: a reminder every 20 s from the 31st frame on. The first touch after the opening
// ends them for good; touches during the opening do not count.
TEST_F(BathViewTest, RemindersStopForGoodAtTheFirstTouchAfterTheOpening) {
    auto reminders = [&] {
        int count = 0;
        for (const char* line : kReminderVoices) count += timesPlayed(line);
        return count;
    };
    runTo(0, 10.0f);
    tapAt(stage::Vec2{384.0f, 700.0f});
    runTo(0, 20.0f + 30.0f * kFrame);
    EXPECT_EQ(reminders(), 0);
    runTo(0, 20.0f + 33.0f * kFrame);
    EXPECT_EQ(reminders(), 1) << "a touch during the opening does not count";

    tapAt(stage::Vec2{384.0f, 700.0f});
    runTo(0, 90.0f);
    EXPECT_EQ(reminders(), 1);
}

}  // namespace
}  // namespace game::test
