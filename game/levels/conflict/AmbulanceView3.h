// The stretcher scene: the ambulance has arrived, the nurse waits by the stretcher with John asleep on
// it and a hint hand flashes over it. One tap on the stretcher starts the loading story: it rolls in,
// the nurse follows, Lisa walks over, the door sounds, and 7.5 s after the tap the inside of the
// ambulance is pushed over this scene, which stays covered beneath it from then on.
#pragma once

#include <string>

#include "game/kit/LevelScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

// The nurse's expression voice and the animation it was started for; only RandomAnimation uses them.
extern unsigned int TagAnimation;
extern std::string PreviousExpression;

class AmbulanceView3 : public LevelScene {
public:
    static stage::Scene* createScene();

    AmbulanceView3() : LevelScene(LevelClass::AmbulanceView3) {}

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // An idle step with the nurse's voices, of the kind other scenes run every frame; nothing calls
    // it here.
    void RandomAnimation();
    // Nothing in the scene calls these; the first two have empty file names.
    void Start_Vocal() override {}
    void Entry_Sound() {}
    void Tap_Sound();

    bool isLoading() const { return loading_; }

protected:
    void createContent() override;

private:
    void addNurse();
    void addAmbulance();
    void addSideGirl();
    void addStretcher();
    void addHandHint();
    void startLoading();
    BeatCast storyCast();

    stage::Sprite* storyBackground_ = nullptr;
    stage::SkeletonNode* standingGirl_ = nullptr;
    stage::SkeletonNode* nurse_ = nullptr;
    stage::Sprite* ambulanceBody_ = nullptr;
    stage::Sprite* ambulanceWheel_ = nullptr;
    stage::Sprite* ambulanceZoomBack_ = nullptr;
    stage::Sprite* ambulanceZoomFront_ = nullptr;
    stage::SkeletonNode* sideGirl_ = nullptr;
    stage::Sprite* stretcher_ = nullptr;
    stage::SkeletonNode* sleepingBoy_ = nullptr;
    stage::Sprite* stretcherTop_ = nullptr;
    stage::Sprite* handHint_ = nullptr;
    bool loading_ = false;
};

}  // namespace game
