// The game's own sequence steps, each inside a sequence as the scenes use them.
#include <gtest/gtest.h>

#include <functional>

#include "KitFixture.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ImageChange.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SoundAction.h"
#include "game/kit/TagChange.h"
#include "game/kit/ZorderGlobal.h"
#include "game/kit/ZorderLocal.h"

namespace game::test {
namespace {

using CustomActionsTest = KitTest;

// Each case places one number step between a one-second delay (60 frames) and a one-second scale,
// so the frame in which the scale ends tells whether the step used up a frame.
TEST_F(CustomActionsTest, NumberStepsActWhenReachedAndTakeNoFrameOfTheirOwn) {
    const struct {
        const char* name;
        // The three create functions return different action types; wrapping them in std::function
        // lets one table hold them all.
        std::function<stage::FiniteTimeAction*()> make;
        std::function<bool(const stage::Node&)> applied;
    } cases[] = {
        {"ZorderLocal", [] { return ZorderLocal::create(5); }, [](const stage::Node& n) { return n.getLocalZOrder() == 5; }},
        {"ZorderGlobal", [] { return ZorderGlobal::create(3); },
         [](const stage::Node& n) { return n.getGlobalZOrder() == 3.0f; }},
        {"TagChange", [] { return TagChange::create(42); }, [](const stage::Node& n) { return n.getTag() == 42; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Sprite* sprite = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
        sprite->runAction(stage::Sequence::create(stage::DelayTime::create(1.0f), c.make(),
                                                  stage::ScaleTo::create(1.0f, 2.0f)));
        // After 59 frames the delay is one frame short, so the number must still be unset. The
        // 60th frame ends the delay and applies the number at once.
        step(59);
        EXPECT_FALSE(c.applied(*sprite));
        step();
        EXPECT_TRUE(c.applied(*sprite));
        // The scale began in the frame the number was set: it ends 60 frames later, not 61.
        step(59);
        EXPECT_LT(sprite->getScaleX(), 2.0f);
        step();
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
        // The scale ends at frame 120, and the sequence must leave the sprite in that same frame.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CustomActionsTest, SeveralNumberStepsInARowRunInOneFrame) {
    stage::Sprite* sprite = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    // Half a second is 30 frames. The three steps have no length, so all of them must take effect
    // in frame 30, even with nothing timed behind them.
    sprite->runAction(stage::Sequence::create(stage::DelayTime::create(0.5f), ZorderLocal::create(7),
                                              TagChange::create(8), ZorderGlobal::create(9)));
    step(29);
    EXPECT_EQ(sprite->getLocalZOrder(), 0);
    step();
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    EXPECT_EQ(sprite->getTag(), 8);
    EXPECT_EQ(sprite->getGlobalZOrder(), 9.0f);
    // Despite its name, getFileName on this action gives back the number passed to create.
    EXPECT_EQ(ZorderLocal::create(7)->getFileName(), 7u);
}

TEST_F(CustomActionsTest, PictureChangesWhenTheWaitIsOverAndTheNextStepStartsWithIt) {
    stage::Sprite* sprite = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    // The half-second wait belongs to ImageChange itself, so no DelayTime is needed. The tag
    // serves as a marker for the moment the next step runs.
    sprite->runAction(stage::Sequence::create(ImageChange::create("Setting_Level.png", 0.5f), TagChange::create(1)));
    step(29);
    EXPECT_EQ(sprite->getFileName(), "Setting_Skip.png");
    EXPECT_EQ(sprite->getTag(), stage::Node::INVALID_TAG);
    step();
    EXPECT_EQ(sprite->getTag(), 1);
    // The sprite's own change may land at the end of that frame or in the next.
    if (sprite->getFileName() != "Setting_Level.png") step();
    EXPECT_EQ(sprite->getFileName(), "Setting_Level.png");
    advance(1.0f);
    EXPECT_EQ(sprite->getFileName(), "Setting_Level.png") << "the new picture stays";
}

TEST_F(CustomActionsTest, PictureChangeIsTheSpritesOwnUntilItsActionsAreStopped) {
    // Two sprites start the same change, and both are interrupted at 0.25 s, halfway through the
    // wait: one loses only its sequence, the other all its actions.
    stage::Sprite* stoppedStep = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    stage::Action* step1 = stoppedStep->runAction(stage::Sequence::create(ImageChange::create("Setting_Level.png", 0.5f)));
    stage::Sprite* stoppedAll = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    stoppedAll->runAction(stage::Sequence::create(ImageChange::create("Setting_Level.png", 0.5f)));
    advance(0.25f);
    stoppedStep->stopAction(step1);
    stoppedAll->stopAllActions();
    advance(1.0f);
    // Stopping the sequence doesn't cancel the change, because the sprite carries it separately
    // once the step has begun. Only stopAllActions, which clears that too, keeps the old picture.
    EXPECT_EQ(stoppedStep->getFileName(), "Setting_Level.png");
    EXPECT_EQ(stoppedAll->getFileName(), "Setting_Skip.png");
}

TEST_F(CustomActionsTest, SoundLastsExactlyTheStep) {
    // The effect is far longer than the 0.52 s step, so if it falls silent in time the action must
    // have stopped it.
    audio().setEffectLength(2.0f);
    const struct {
        int loop;
    } cases[] = {{0}, {1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        // Clearing the record makes front() below the first call of this case and not of the one
        // before.
        audio().clearCalls();
        stage::Sprite* sprite = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
        SoundAction* sound = SoundAction::create("level popup up in.mp3", 0.52f, c.loop);
        ASSERT_NE(sound, nullptr);
        sprite->runAction(stage::Sequence::create(sound, stage::DelayTime::create(1.0f)));
        step();
        // The id is read after a frame has run, when the sequence has started the sound. Zero
        // would mean that no effect was played, and the checks below would have nothing to follow.
        unsigned id = sound->getID();
        ASSERT_NE(id, 0u);
        EXPECT_EQ(audio().calls().front().loop, c.loop != 0);
        // With the frame already run, this makes 28 frames, about 0.47 s, just inside the 0.52 s
        // step. The next 0.1 s brings it to 34 frames, about 0.57 s, just past it.
        advance(0.45f);
        EXPECT_TRUE(audio().isEffectPlaying(id));
        advance(0.1f);
        EXPECT_FALSE(audio().isEffectPlaying(id));
        EXPECT_TRUE(wasStopped(id));
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "the sequence goes on after the sound";
    }
}

TEST_F(CustomActionsTest, SoundEndsEarlyWhenTheTargetStopsAndStartsAfreshOnEveryRepeat) {
    stage::Sprite* sprite = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    // Three runs of 0.25 s take 0.75 s, so one second covers them all, and each run must play the
    // sound again.
    sprite->runAction(stage::Repeat::create(SoundAction::create("common pick.mp3", 0.25f, 0), 3));
    advance(1.0f);
    const std::vector<std::string> played = effectsPlayed();
    EXPECT_EQ(played, (std::vector<std::string>(3, "common pick.mp3")));

    audio().clearCalls();
    // The test holds its own reference because stopAllActions makes the sprite drop the action,
    // which is still asked for its id, clone and reverse afterwards.
    stage::RefPtr<SoundAction> sound = SoundAction::create("common pick.mp3", 5.0f, 1);
    sprite->runAction(sound.get());
    advance(0.5f);
    sprite->stopAllActions();
    EXPECT_TRUE(wasStopped(sound->getID()));
    EXPECT_EQ(sound->clone()->getDuration(), 5.0f);
    EXPECT_EQ(sound->reverse()->getIDD(), 1);
}

}  // namespace
}  // namespace game::test
