/*
 * Plays the fight without input: createContent sets the couple idling and starts one timed
 * sequence on the scene, which swaps animations, plays voices and finally fades onward. The
 * sequence finds its targets by position, so the node and call lists passed to it must keep the
 * order of FightCast and FightCall.
 */
#include "game/levels/conflict/Fight_view2.h"

#include "engine/action/Sequence.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/FightScript.h"
#include "game/levels/conflict/Fight_view3.h"

namespace game {

using namespace fight;

stage::Scene* Fight_view2::createScene() { return createSceneOf<Fight_view2>(); }

std::string Fight_view2::backgroundMusic() const { return kMusic; }

NameList Fight_view2::idleVoicePrefixes() const { return kFightVoicePrefixes; }

void Fight_view2::createContent() {
    addCorridor();
    fightSkeleton_ = createSkeletonAnimation(this, kFightJson, kFightAtlas, 1.0f, fitted(kSkeletonPlace), 0);
    // The fighters idle from the start because the timeline first touches them at 5 s.
    fightSkeleton_->setAnimation(kTrack, kFightIdles[0], true);
    addIdleSkeleton(fightSkeleton_, kFightIdles);
    // Each animation the timeline sets plays through once; the idle loop queues the next behind it.
    runAction(beatSequence(kFight, {.nodes = {fightSkeleton_},
                                    .calls = {[] { fadeTo(Fight_view3::createScene(), kFightFadeTime); }}}));
}

void Fight_view2::Start_Vocal() { playSFX(kNarration); }

}  // namespace game
