/*
 * Plays the scolding on a timeline built from the kScolding table. Each entry calls scold, which
 * plays the girl's voice and moves her mouth, and the first also switches the fighters from idling
 * to endless fighting. A last step fades to the ambulance scene.
 */
#include "game/levels/conflict/Fight_view3.h"

#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/AmbulanceView1.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/FightScript.h"

namespace game {

using namespace fight;

stage::Scene* Fight_view3::createScene() { return createSceneOf<Fight_view3>(); }

std::string Fight_view3::backgroundMusic() const { return kMusic; }

NameList Fight_view3::idleVoicePrefixes() const { return kScoldingVoicePrefixes; }

void Fight_view3::createContent() {
    addCorridor();
    girlSkeleton_ = addStandingGirl(this, kGirlPlace, kGirlScale, "Idle", kGirlShadowPlace);
    fightSkeleton_ = createSkeletonAnimation(this, kScoldingJson, kScoldingAtlas, 1.0f, fitted(kSkeletonPlace), 0);
    fightSkeleton_->setAnimation(kTrack, kScoldingIdles[0], true);
    addIdleSkeleton(fightSkeleton_, kScoldingIdles);

    std::vector<stage::FiniteTimeAction*> steps;
    float at = 0.0f;
    for (int line = 0; line < static_cast<int>(kScolding.size()); ++line) {
        // The table holds times from the scene's start, but a sequence needs gaps: 1.2 s, then 4.0
        // - 1.2 = 2.8 s, and so on. The entries must stay in rising order, or a gap turns
        // negative.
        steps.push_back(stage::DelayTime::create(kScolding[line].time - at));
        // The index is captured by value because the callback runs long after the loop has ended.
        steps.push_back(stage::CallFunc::create([this, line] { scold(line); }));
        at = kScolding[line].time;
    }
    steps.push_back(stage::DelayTime::create(kScoldingToCall - at));
    steps.push_back(stage::CallFunc::create([] { fadeTo(AmbulanceView1::createScene(), kScoldingFadeTime); }));
    runAction(stage::Sequence::create(steps));
}

void Fight_view3::scold(int line) {
    if (line == 0) {
        // From her first line on John fights without end: no idle animation or idle voice starts.
        stopIdleRoutine();
        fightSkeleton_->setAnimation(kTrack, kFighting, false);
        fightSkeleton_->addAnimation(kTrack, kFighting, true);
    }
    // Her lines go on to their end; none stops another.
    playSFX(kScolding[line].voice);
    // Each mouth time ends before the next line starts: the first stops at 1.2 + 2.38 = 3.58 s,
    // ahead of the line at 4.0 s.
    lipSync(girlSkeleton_, kGirlMouth, kScolding[line].seconds);
}

}  // namespace game
