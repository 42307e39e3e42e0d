// The paper-plane game's rules on a panel, with an OK button that takes them away. The classroom's
// clock stands still while they are shown.
#pragma once

#include "game/levels/classroom/PlanePopup.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

namespace game {

class PT_hint : public PlanePopup {
public:
    // Nothing makes a scene of it: the game lays it over the classroom.
    static stage::Scene* createScene();

    // OK, unless it is still pressed: the rules go 0.4 s after the tap.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;

private:
    stage::Sprite* okButton_ = nullptr;
    stage::Label* rulesLabel_ = nullptr;
};

}  // namespace game
