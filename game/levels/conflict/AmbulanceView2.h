// The ambulance ride: the ambulance drives in over a map with its engine looping, bobbing on turning
// wheels; the map scrolls away under it, and 5 s in the stretcher scene takes over at once.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class Layer;
class Sprite;
}  // namespace stage

namespace game {

class AmbulanceView2 : public LevelScene {
public:
    static stage::Scene* createScene();

    AmbulanceView2() : LevelScene(LevelClass::AmbulanceView2) {}

    // Nothing in the scene calls these; Entry_Sound's file name is empty.
    void Start_Vocal() override;
    void Entry_Sound() {}
    void Tap_Sound();

protected:
    void createContent() override;

private:
    void addMap();
    void addAmbulance();
    // Listeners off, the stretcher scene made and shown next frame, the engine stopped.
    void handOver();

    stage::Layer* mapLayer_ = nullptr;
    stage::Sprite* mapBackground_ = nullptr;  // the last piece of the strip
    stage::Sprite* ambulance_ = nullptr;
    stage::Sprite* frontWheel_ = nullptr;
    stage::Sprite* rearWheel_ = nullptr;
    stage::Sprite* levelSprite_ = nullptr;
};

}  // namespace game
