// The last scene of the fight and ambulance chain: inside the ambulance John lies on the bed and Lisa
// comforts him while her lips move; 5.95 s in, the two freeze and the level-complete popup comes.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class AmbulanceInnerView : public LevelScene {
public:
    static stage::Scene* createScene();

    AmbulanceInnerView() : LevelScene(LevelClass::AmbulanceInnerView) {}

    // Nothing in the scene calls these; the first two have empty file names.
    void Start_Vocal() override {}
    void Entry_Sound() {}
    void Tap_Sound();

protected:
    void createContent() override;

private:
    stage::SkeletonNode* ambulanceBoy_ = nullptr;
    stage::SkeletonNode* hospitalGirl_ = nullptr;
};

}  // namespace game
