// The stand-in pack carries every animation the introduction may ask of each of its skeletons: the
// steps' own, every listener reaction and every idle run, whichever the random draws pick.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "IntroFixture.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/levels/morning/IntroIdle.h"
#include "game/levels/morning/IntroScript.h"

namespace game::test {
namespace {

using namespace game::intro;

TEST_F(IntroTest, EverySkeletonHasEveryAnimationTheDialogueMayAskOfIt) {
    IntroView* scene = bootIntro();
    ASSERT_NE(scene, nullptr);
    // Keyed by the node on stage; the set folds the many repeated requests into one check for each
    // name.
    std::map<stage::SkeletonNode*, std::set<std::string>> asked;
    // Null marks an unused slot in the script's tables and in the idle runs, and is dropped here.
    auto ask = [&](stage::SkeletonNode* skeleton, const char* name) {
        if (name) asked[skeleton].insert(name);
    };
    for (const IntroStep& step : kIntroSteps) {
        stage::SkeletonNode* speaker = character(step.speaker);
        for (const char* name : step.animations) ask(speaker, name);
        ask(speaker, step.secondOnZeroBit);
        // A handshake plays its first animation on three skeletons at once: the speaker, Lisa seen
        // from the side and the handshake itself, so all three need the name.
        if (step.kind == StepKind::Handshake) {
            ask(character(LisaSide), step.animations[0]);
            ask(handshake(), step.animations[0]);
        }
    }
    stage::Random::shared().seed(5);
    for (int index = 0; index < kCharacterCount; ++index) {
        stage::SkeletonNode* skeleton = character(index);
        ask(skeleton, "Idle");
        for (const IntroReaction& reaction : kReactions) {
            ask(skeleton, reaction.set);
            ask(skeleton, reaction.then);
        }
        // Idle runs can only be learned by drawing them, so many draws are taken to make missing a
        // rare one very unlikely. The names used in telling and hearing the secret are added by
        // hand below.
        for (int draw = 0; draw < 2000; ++draw)
            for (const char* name : pickIdleAnimations(index, 0).run) ask(skeleton, name);
    }
    for (const char* name : {"Hear", "Laugh", "Happy_2"}) ask(character(John), name);
    for (const char* name : {"Secret Telling", "Laugh", "Happy_2"}) ask(character(Robin), name);
    ask(handshake(), "Idle");

    // A name passes only when the lookup gives more than zero; the message names the skeleton file
    // and the animation it lacks.
    for (const auto& [skeleton, names] : asked)
        for (const std::string& name : names)
            EXPECT_GT(skeleton->findAnimation(name), 0.0f) << skeleton->getSourceFileName() << " lacks " << name;
}

}  // namespace
}  // namespace game::test
