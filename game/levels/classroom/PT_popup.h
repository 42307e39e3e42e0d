// The paper-plane game's result: at exactly 10 points a level up with an OK button, otherwise game
// over with a restart button that costs a life. It shows the four counters as they stand when it is
// made, and its button sets the score to 0 and the clock to 120 and removes it.
#pragma once

#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlanePopup.h"

namespace stage {
class Sprite;
}

namespace game {

class PT_popup : public PlanePopup {
public:
    // Nothing makes a scene of it: the game lays it over the classroom.
    static stage::Scene* createScene();

    // The button acts by the score at the moment of the tap, whatever the popup was made for.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;

private:
    stage::Sprite* resultButton_ = nullptr;
    plane::CounterBoard clockBoard_;
    plane::CounterBoard lifeBoard_;
    plane::CounterBoard levelBoard_;
    plane::CounterBoard scoreBoard_;
};

}  // namespace game
