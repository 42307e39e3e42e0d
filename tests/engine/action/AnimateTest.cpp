/*
 * Checks that an Animate action puts the right picture on a sprite in the right frame: alone, in a
 * sequence, and when a step starts a second action beside its own sequence. The tests step the
 * action manager by hand in frames of 1/60 s and compare the sprite's file name, which pins a
 * picture change to a frame number. The pictures need not exist for this.
 */
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;

namespace {
// Like the game's own picture-change step: when reached it has its sprite run a wait and then a
// one-frame animation beside the sequence, and itself only lasts as long as the wait.
class PictureAfter : public IntervalAction {
public:
    static PictureAfter* create(const std::string& file, float wait) {
        auto* action = new PictureAfter();
        action->file_ = file;
        action->initWithDuration(wait);
        action->autorelease();
        return action;
    }
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        FrameAnimation* picture = FrameAnimation::create({file_}, 0.1f);
        // This runs on the target as an action of its own, so the outer sequence does not wait for
        // the one-frame animation. It waits for this step, whose duration equals the delay.
        target->runAction(Sequence::create(DelayTime::create(getDuration()), Animate::create(picture)));
    }

private:
    std::string file_;
};

class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        Log::setEchoToStderr(false);  // the frame pictures do not exist: placeholders and a log line each
    }
    void TearDown() override {
        // The echo is set by a static call and not on the fixture, so it is put back for the tests
        // that follow.
        Log::setEchoToStderr(true);
        ActionTest::TearDown();
    }
};
}  // namespace

TEST_F(AnimateTest, FramesChangeOnTimeAndTheLastOneStays) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    sprite->runAction(Animate::create(FrameAnimation::create({"f1.png", "f2.png", "f3.png"}, 0.1f)));
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Adjacent repeats are dropped, so 30 frames give three names. The empty check comes first
        // because back() needs an element.
        if (shown.empty() || shown.back() != sprite->getFileName()) shown.push_back(sprite->getFileName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getFileName(), "f3.png");
}

TEST_F(AnimateTest, RestoringTheOriginalFrameIsAskedForByTheAnimation) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    FrameAnimation* animation = FrameAnimation::create({"f1.png", "f2.png"}, 0.1f);
    // Without this flag the last picture stays, as the test above shows.
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    frames(1);
    EXPECT_EQ(sprite->getFileName(), "f1.png");
    framesUntilIdle(sprite, 100);
    EXPECT_EQ(sprite->getFileName(), "start.png");
}

TEST_F(AnimateTest, AnAnimationInASequenceShowsItsFirstFrameWhenReached) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    std::string seenByNextStep;
    Animate* next = Animate::create(FrameAnimation::create({"next.png"}, 0.1f));
    sprite->runAction(Sequence::create(DelayTime::create(0.5f), next,
                                       CallFunc::create([&] { seenByNextStep = sprite->getFileName(); })));
    // 0.5 s is 30 frames: 29 leave the old picture, and the 30th both ends the delay and shows
    // next.png.
    frames(29);
    EXPECT_EQ(sprite->getFileName(), "start.png");
    frames(1);
    EXPECT_EQ(sprite->getFileName(), "next.png");
    framesUntilIdle(sprite, 100);
    EXPECT_EQ(seenByNextStep, "next.png");
}

TEST_F(AnimateTest, AStepThatStartsAnotherActionStaysInStepWithIt) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    bool nextStepRan = false;
    sprite->runAction(Sequence::create(DelayTime::create(0.25f), PictureAfter::create("next.png", 0.5f),
                                       CallFunc::create([&] { nextStepRan = true; })));
    // The delay takes 15 frames and the step 30, so frame 44 is the last before both the picture
    // and the callback are due.
    frames(44);
    EXPECT_EQ(sprite->getFileName(), "start.png");
    EXPECT_FALSE(nextStepRan);
    frames(1);  // 0.75 s: the picture changes in the frame the sequence moves on
    EXPECT_EQ(sprite->getFileName(), "next.png");
    EXPECT_TRUE(nextStepRan);
}
