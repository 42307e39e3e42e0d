// Level 7's opening: the ambulance drives up to the hospital with its engine running and stops, a
// nurse slides in, and one tap on the rear door unloads it: Lisa steps out, the stretcher with the
// sleeping John rolls out, the ambulance drives off and the treatment scene follows. No music, no
// voice, no reminders; the level ends in the treatment scene.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class HospitalView : public LevelScene {
public:
    static stage::Scene* createScene();

    HospitalView() : LevelScene(LevelClass::HospitalView) {}

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these.
    void Tap_Sound();
    void Start_Vocal() override;
    void Entry_Sound() {}

protected:
    void createContent() override;

private:
    void createCharacters();
    void createAmbulance();
    void createStretcher();
    void turnWheels();
    void arrive();

    void unloading();
    void doorOpens();
    void stretcherOut();
    void doorCloses();
    void driveOff();
    void nextScene();

    stage::Sprite* hospitalBg_ = nullptr;
    stage::SkeletonNode* standingGirl_ = nullptr;
    stage::Sprite* ambulanceBody_ = nullptr;
    stage::Sprite* rearWheel_ = nullptr;
    stage::Sprite* frontWheel_ = nullptr;
    stage::Sprite* ambulanceZoomBack_ = nullptr;  // the open door; its opacity is the door tap's state
    stage::SkeletonNode* nurse_ = nullptr;
    stage::SkeletonNode* sideGirl_ = nullptr;
    stage::Sprite* ambulanceZoomFront_ = nullptr;
    stage::Sprite* stretcher_ = nullptr;
    stage::SkeletonNode* sleepingBoy_ = nullptr;
    stage::Sprite* stretcherTop_ = nullptr;
    stage::Sprite* hintHand_ = nullptr;
};

}  // namespace game
