// Level 4 as a child plays it: its button on the level select, the paper tapped and each message
// traced letter by letter along its checkpoints, Next, a tap for every line outside the class, Next,
// the epilogue's Next, up to the level-complete popup; then Replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ClassroomFixture.h"
#include "ClassroomSounds.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/StartHint.h"
#include "game/levels/classroom/BasketBall.h"
#include "game/levels/classroom/ClassroomLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using namespace classroom;

class ClassroomPlaythroughTest : public ClassroomFixture {};

TEST_F(ClassroomPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupWithEveryLineInOrder) {
    boot(LevelScreen::createScene());
    auto* levels = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levels, nullptr);
    advance(2.2f);
    std::size_t from = timeline().size();
    tapOn(levels->getLevelButton(kMessageLevel));
    ASSERT_NE(waitForScene<ClassView>(3.0f), nullptr);
    EXPECT_EQ(whichLevel, kMessageLevel);

    for (int message = 1; message <= kMessageCount; ++message) {
        openPaper(message == 1 ? kFirstPaperAt : kWrittenToNextPaper + 1.0f);
        traceMessage(message);
        ASSERT_GT(waitFor([&] { return paper() == nullptr; }, 2.0f), -1.0f) << "message " << message;
    }
    ASSERT_TRUE(runUntilPlayed(kMoveAheadVoice, 10.0f));
    advance(0.5f);
    tapBox(nextButton());
    ASSERT_NE(waitForScene<Class_Outside>(3.0f), nullptr);

    advance(1.5f);
    playTo(outside::kLineCount);
    ASSERT_GT(waitFor([&] { return findByFile("Setting_Next.png")->getScaleX() >= 0.9f; }, 6.0f), -1.0f);
    tapBox(findByFile("Setting_Next.png"));
    ASSERT_NE(waitForScene<BasketBall>(3.0f), nullptr);

    advance(BasketBall::kNextButtonDelay + 0.5f);
    tapBox(findByFile("Setting_Right.png"));
    auto* popup = waitForNode<ExitPopup>(1.0f);
    ASSERT_NE(popup, nullptr);
    advance(0.5f);

    int calls = 0;
    std::vector<std::string> kept = withoutCallsAndPencil(filesPlayed(from), calls);
    EXPECT_EQ(kept, levelSounds());
    EXPECT_EQ(calls, 6);
    EXPECT_GE(timesPlayed("draw.mp3"), 3) << "ink was drawn for every message";
    EXPECT_TRUE(IsWellDonePopup);

    // Replay starts the level again in the classroom.
    tapOn(popup->getReplayButton());
    ASSERT_NE(waitForScene<ClassView>(3.0f), nullptr);
    EXPECT_EQ(level<ClassView>()->getStepNumber(), kBeforeStory);
}

}  // namespace
}  // namespace game::test
