// The first scene of the fight and ambulance chain: Lisa is upset and tells John why, six lines the
// player moves on with Next; 4 s after the last line starts the chain fades into the fight.
#pragma once

#include "game/levels/conflict/FightScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class Fight_view : public FightScene {
public:
    static stage::Scene* createScene();

    Fight_view() : FightScene(LevelClass::Fight_view) {}

    // Its file name is empty: the talk waits for the first Next.
    void Start_Vocal() override {}
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // Next taps taken so far; taps after the last line still count.
    int getLineCounter() const { return lineCounter_; }

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList idleVoicePrefixes() const override;

private:
    void speakLine(int index);

    stage::SkeletonNode* coupleSkeleton_ = nullptr;
    stage::Sprite* nextButton_ = nullptr;
    int lineCounter_ = 0;
};

}  // namespace game
