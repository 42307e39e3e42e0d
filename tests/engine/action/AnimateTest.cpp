#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;

namespace {
class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        Log::setEchoToStderr(false);  // the frame pictures do not exist: placeholders and a log line each
    }
    void TearDown() override {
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
        if (shown.empty() || shown.back() != sprite->getFileName()) shown.push_back(sprite->getFileName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getFileName(), "f3.png");
}

TEST_F(AnimateTest, RestoringTheOriginalFrameIsAskedForByTheAnimation) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    FrameAnimation* animation = FrameAnimation::create({"f1.png", "f2.png"}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    frames(1);
    EXPECT_EQ(sprite->getFileName(), "f1.png");
    framesUntilIdle(sprite, 100);
    EXPECT_EQ(sprite->getFileName(), "start.png");
}

TEST_F(AnimateTest, APictureChangeAfterAWaitLandsWithTheNextStepOfTheSequence) {
    Sprite* sprite = addNode(Sprite::create("start.png"));
    std::string seenByNextStep;
    sprite->runAction(Sequence::create(DelayTime::create(0.5f), Animate::create(FrameAnimation::create({"next.png"}, 0.1f)),
                                       CallFunc::create([&] { seenByNextStep = sprite->getFileName(); })));
    frames(29);
    EXPECT_EQ(sprite->getFileName(), "start.png");
    frames(1);
    EXPECT_EQ(sprite->getFileName(), "next.png");
    framesUntilIdle(sprite, 100);
    EXPECT_EQ(seenByNextStep, "next.png");
}
