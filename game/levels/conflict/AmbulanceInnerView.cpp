/*
 * Builds the whole scene in one pass and then lets it run by itself, with no touch handling of its
 * own. Both characters first get a looping idle clip and are registered for random idling; after
 * that the girl's track is overwritten by her spoken line. A single delayed action on the scene,
 * independent of the sound and the clips, ends the level.
 */
#include "game/levels/conflict/AmbulanceInnerView.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/AmbulanceInnerScript.h"
#include "game/levels/conflict/ChainNodes.h"

namespace game {

using namespace ambulance_inner;

namespace {

// I5_Height is taken off after fitting.
stage::Vec2 lowered(const DesignPlace& place) {
    return fitted(place) - stage::Vec2(0.0f, static_cast<float>(I5_Height));
}

}  // namespace

stage::Scene* AmbulanceInnerView::createScene() { return createSceneOf<AmbulanceInnerView>(); }

void AmbulanceInnerView::createContent() {
    addPicture(this, kBackground, windowCentre());
    addPicture(this, kChair, fitted(kChairPlace));

    hospitalGirl_ = createSkeletonAnimation(this, kGirlJson, kGirlAtlas, 1.0f, lowered(kGirlPlace), 0);
    hospitalGirl_->setAnimation(kTrack, kGirlIdleNames[0], true);
    hospitalGirl_->setScale(kGirlScale);
    // This has to follow setScale, which sets both axes: x ends at -0.85 and y stays at 0.85.
    hospitalGirl_->setScaleX(-kGirlScale);

    addPicture(this, kBed, lowered(kBedPlace));
    // The boy stands at z 0 and the bed's top at z 10, so the top covers him.
    ambulanceBoy_ = createSkeletonAnimation(this, kBoyJson, kBoyAtlas, 1.0f, lowered(kBoyPlace), 0);
    ambulanceBoy_->setAnimation(kTrack, kBoyIdleNames[0], true);
    addPicture(this, kBedTop, lowered(kBedTopPlace), kBedTopZ);
    addPicture(this, kChandar, fitted(kChandarPlace), kChandarZ)->setVisible(false);

    // The girl turns to her idles once her last clip plays; the boy's loop takes one behind it at once.
    addIdleSkeleton(hospitalGirl_, kGirlIdleNames);
    addIdleSkeleton(ambulanceBoy_, kBoyIdleNames);

    playSFX(kComfort);
    // Setting the first mouth clip replaces the idle loop started above, and the loop below starts
    // at 1 because clip 0 is already playing. The track runs Lipsing, Lipsing_EB, Lipsing, once
    // each.
    hospitalGirl_->setAnimation(kTrack, kComfortMouth[0], false);
    for (std::size_t clip = 1; clip < kComfortMouth.size(); ++clip)
        hospitalGirl_->addAnimation(kTrack, kComfortMouth[clip], false);
    // The level ends whatever the player does: the characters freeze under the popup.
    runAction(stage::Sequence::create(stage::DelayTime::create(kLevelEndTime),
                                      stage::CallFunc::create([this] { showLevelComplete(); })));
}

void AmbulanceInnerView::Tap_Sound() { TapButtonSound(); }

}  // namespace game
