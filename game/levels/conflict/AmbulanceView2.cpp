/*
 * Sets up a ride that plays itself through actions, with the ambulance's own sequence as the
 * clock: it drives in, starts the map scrolling, waits and hands over. The map pieces share one
 * layer, so a single move scrolls them all while the ambulance keeps its place on the screen. The
 * engine loop's id is kept in the shared TagSFX from the build until the handover stops it.
 */
#include "game/levels/conflict/AmbulanceView2.h"

#include <cmath>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/AmbulanceEngine.h"
#include "game/levels/conflict/AmbulanceRideScript.h"
#include "game/levels/conflict/AmbulanceView3.h"
#include "game/levels/conflict/ChainNodes.h"

namespace game {

using namespace ambulance_ride;

stage::Scene* AmbulanceView2::createScene() { return createSceneOf<AmbulanceView2>(); }

void AmbulanceView2::createContent() {
    stage::Size window = windowSize();
    levelSprite_ = addPicture(this, kLevelPicture,
                             {kLevelPictureInset, window.height - kLevelPictureInset + static_cast<float>(I5_Width)},
                             kLevelPictureZ);
    addMap();
    addAmbulance();
    if (isIphone5) mapBackground_->setScaleY(kTallMapScaleY);
}

void AmbulanceView2::addMap() {
    mapLayer_ = stage::Layer::create();
    addChild(mapLayer_, 0);
    stage::Sprite* previous = nullptr;
    // The two narrow pieces at the left use the same picture, so one own width puts the second at
    // the first one's right edge. The wide pair meets in the same way if that picture is 1536
    // wide: 1536 + 1536 equals twice its width. RightOfPrevious reads the piece before it, so it
    // cannot be used for the first entry.
    for (const MapPiece& piece : kMapPieces) {
        mapBackground_ = stage::Sprite::create(piece.picture);
        mapBackground_->setAnchorPoint(kMapAnchor);
        float width = mapBackground_->getContentSize().width;
        float x = 0.0f;
        switch (piece.x) {
        case PieceX::Zero: x = 0.0f; break;
        case PieceX::OwnWidth: x = width; break;
        case PieceX::Fixed: x = kFixedPieceX; break;
        case PieceX::TwiceOwnWidth: x = 2.0f * width; break;
        case PieceX::RightOfPrevious: x = std::trunc(previous->getBoundingBox().getMaxX()); break;
        }
        mapBackground_->setPosition(x, kMapY);
        mapBackground_->setFlippedX(piece.flipped);
        mapLayer_->addChild(mapBackground_, 0);
        previous = mapBackground_;
    }
}

void AmbulanceView2::addAmbulance() {
    ambulance_ = stage::Sprite::create(kAmbulance);
    addChild(ambulance_, 0);
    std::vector<std::string> frames(kAmbulanceFrames.begin(), kAmbulanceFrames.end());
    stage::RefPtr<stage::FrameAnimation> flicker(stage::FrameAnimation::create(frames, kAmbulanceFrameTime));
    // Each step of the sequence needs an action object of its own, so this makes a new one per
    // call around the shared frames. One pass takes 4 x 0.1 = 0.4 s, and a full bob 3 x 0.4 + 2 x
    // 1 = 3.2 s; the moves down and up cancel out.
    auto play = [&] { return stage::Animate::create(flicker.get()); };
    ambulance_->runAction(stage::RepeatForever::create(stage::Sequence::create(
        play(), stage::MoveBy::create(kBobTime, {0.0f, -kBobHeight}), play(),
        stage::MoveBy::create(kBobTime, {0.0f, kBobHeight}), play())));

    addShadow(ambulance_, kShadow, kShadowPlace, kShadowScale);

    TagSFX = stage::Audio::instance().playEffect(kAmbulanceEngineSound, true);

    ambulance_->setAnchorPoint(kAmbulanceAnchor);
    ambulance_->setPosition(fitted(kAmbulanceStart));
    // The scroll runs on the map layer, so this sequence does not wait for it. The delay has to
    // cover it instead: 1 s of driving in plus 4 s of delay gives the handover at 5 s, just as the
    // 4 s scroll ends.
    ambulance_->runAction(stage::Sequence::create(
        stage::MoveTo::create(kDriveInTime, fitted(kAmbulanceStop)),
        stage::CallFunc::create([this] { mapLayer_->runAction(stage::MoveTo::create(kMapScrollTime, kMapScrollTo)); }),
        stage::DelayTime::create(kAfterScroll), stage::CallFunc::create([this] { handOver(); })));

    // As children of the ambulance the wheels follow its drive and bob, and only need to turn.
    frontWheel_ = addPicture(ambulance_, kWheel, fitted(kFrontWheelPlace));
    rearWheel_ = addPicture(ambulance_, kWheel, fitted(kRearWheelPlace));
    for (stage::Sprite* wheel : {frontWheel_, rearWheel_})
        wheel->runAction(stage::RepeatForever::create(stage::RotateBy::create(kWheelTurnTime, 360.0f)));
}

void AmbulanceView2::handOver() {
    DisableTouch();
    DisableKeyBack();
    // The new scene is made now, so its arrival line starts before the engine stops.
    stage::Director::getInstance()->replaceScene(AmbulanceView3::createScene());
    // Building the stretcher scene does not write TagSFX, so it still names this scene's loop; an
    // overwritten id would leave the loop playing.
    stage::Audio::instance().stopEffect(TagSFX);
}

void AmbulanceView2::Start_Vocal() { playSFX("Take him on the stretcher.mp3"); }

void AmbulanceView2::Tap_Sound() { TapButtonSound(); }

}  // namespace game
