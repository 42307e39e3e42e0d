// The paper-plane game's rules on a panel, with an OK button that takes them away. The classroom's
// clock stands still while they are shown.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

namespace game {

class PT_hint : public LevelScene {
public:
    // Nothing makes a scene of it: the game lays it over the classroom.
    static stage::Scene* createScene();

    PT_hint() : LevelScene(LevelClass::Overlay) {}

    // OK, unless it is still pressed: the rules go 0.4 s after the tap.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;

private:
    stage::Sprite* background_ = nullptr;
    stage::Sprite* panel_ = nullptr;
    stage::Sprite* okButton_ = nullptr;
    stage::Label* rulesLabel_ = nullptr;
};

}  // namespace game
