/*
 * Runs a conversation that moves on one line per accepted Next tap. A tap picks the line by the
 * counter, and speakLine plays its voice and starts the mouth, which puts a timer on the corridor.
 * That timer is the lock the touch handler checks before it accepts another tap. The last line
 * also schedules the change to the next scene.
 */
#include "game/levels/conflict/Fight_view.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/FightScript.h"
#include "game/levels/conflict/Fight_view2.h"

namespace game {

using namespace fight;

stage::Scene* Fight_view::createScene() { return createSceneOf<Fight_view>(); }

std::string Fight_view::backgroundMusic() const { return kMusic; }

NameList Fight_view::idleVoicePrefixes() const { return kCoupleVoicePrefixes; }

void Fight_view::createContent() {
    addCorridor();
    coupleSkeleton_ = createSkeletonAnimation(this, kCoupleJson, kCoupleAtlas, 1.0f, fitted(kSkeletonPlace), 0);
    coupleSkeleton_->setAnimation(kTrack, kUpset, false);
    for (int play = 1; play < kUpsetPlaysBeforeLoop; ++play) coupleSkeleton_->addAnimation(kTrack, kUpset, false);
    coupleSkeleton_->addAnimation(kTrack, kUpset, true);
    addIdleSkeleton(coupleSkeleton_, kCoupleIdles);
    nextButton_ = createSprite(this, kNextButton, fitted(kNextPlace));
}

bool Fight_view::onTouchesBegan(stage::Touch*, stage::Event*) {
    // The corridor runs the line's timer: a tap while it runs is not counted.
    if (boxContains(nextButton_, touchPoint_) && fightBg_->getNumberOfRunningActions() == 0) {
        int line = lineCounter_++;
        if (line < static_cast<int>(kTalk.size())) speakLine(line);
    }
    return true;
}

void Fight_view::speakLine(int index) {
    const TalkLine& line = kTalk[index];
    // Each line goes on to its end; none stops another.
    playSFX(line.voice);
    lipSync(coupleSkeleton_, line.mouth, line.seconds, kTalkAfterMouth);
    // This wait runs on the scene, not on the corridor, so it doesn't lock Next. The last line's
    // lock ends after 3.85 s, just before the fade at 4 s; a tap in between only raises the
    // counter.
    if (index + 1 == static_cast<int>(kTalk.size()))
        runAction(stage::Sequence::create(stage::DelayTime::create(kTalkToFight), stage::CallFunc::create([] {
            fadeTo(Fight_view2::createScene(), kTalkFadeTime);
        })));
}

}  // namespace game
