// What the paper-plane game's two popups share: an overlay laid over the classroom (no pause button,
// every touch its own) with the dimmed backdrop and the panel that their content stands on.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class Sprite;
}

namespace game {

class PlanePopup : public LevelScene {
public:
    PlanePopup() : LevelScene(LevelClass::Overlay) {}

protected:
    // The backdrop at the window's centre and the panel over it.
    void createPanel();

    stage::Sprite* panel_ = nullptr;  // the content's parent
};

}  // namespace game
