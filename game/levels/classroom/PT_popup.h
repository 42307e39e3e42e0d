// The paper-plane game's result: at exactly 10 points a level up with an OK button, otherwise game
// over with a restart button that costs a life. It shows the four counters as they stand when it is
// made, and its button sets the score to 0 and the clock to 120 and removes it.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

namespace game {

class PT_popup : public LevelScene {
public:
    // Nothing makes a scene of it: the game lays it over the classroom.
    static stage::Scene* createScene();

    PT_popup() : LevelScene(LevelClass::Overlay) {}

    // The button acts by the score at the moment of the tap, whatever the popup was made for.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;

private:
    stage::Sprite* background_ = nullptr;
    stage::Sprite* panel_ = nullptr;
    stage::Sprite* title_ = nullptr;
    stage::Sprite* resultButton_ = nullptr;
    stage::Sprite* scoreBoard_ = nullptr;
    stage::Sprite* levelBoard_ = nullptr;
    stage::Sprite* lifeBoard_ = nullptr;
    stage::Sprite* clockBoard_ = nullptr;
    stage::Label* scoreLabel_ = nullptr;
    stage::Label* levelLabel_ = nullptr;
    stage::Label* lifeLabel_ = nullptr;
    stage::Label* clockLabel_ = nullptr;
};

}  // namespace game
