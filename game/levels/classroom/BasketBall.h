// Level 4, last scene: a narration tells how the two started spending time together, playing sports,
// while two basketball players and two volleyball players play and a volleyball flies to and fro.
// After 12 s a Next button grows in; its tap ends the level.
#pragma once

#include <array>
#include <vector>

#include "game/kit/IdleLoop.h"
#include "game/kit/LevelScene.h"
#include "game/levels/classroom/BasketBallLayout.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class BasketBall : public LevelScene {
public:
    // The Next button grows in this long after the scene is made.
    static constexpr float kNextButtonDelay = 12.0f;

    static stage::Scene* createScene();
    BasketBall() : LevelScene(LevelClass::BasketBall) {}

    void Start_Vocal() override;
    // Every frame: a basketball player whose track 0 holds nothing gets three plays.
    void Animation_Idle();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these.
    void Tap_Sound();
    void Entry_Sound() {}

protected:
    void createContent() override;

private:
    void createPlayers();
    void throwBall();
    void pressNext();

    stage::Sprite* background_ = nullptr;
    stage::Sprite* panel_ = nullptr;
    stage::Label* narration_ = nullptr;
    stage::Sprite* nextButton_ = nullptr;
    std::array<stage::SkeletonNode*, 4> players_{};
    stage::Sprite* ball_ = nullptr;
    std::vector<IdleLoop> idleLoops_;
};

}  // namespace game
