// The fight: a narrator says why John is annoyed, John confronts the boy who teased Lisa, the boy
// answers back and they fight; 12 s in, the chain fades into the scolding. Only the pause button
// takes taps.
#pragma once

#include "game/levels/conflict/FightScene.h"

namespace stage {
class SkeletonNode;
}

namespace game {

class Fight_view2 : public FightScene {
public:
    static stage::Scene* createScene();

    Fight_view2() : FightScene(LevelClass::Fight_view2) {}

    // The narration.
    void Start_Vocal() override;

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList idleVoicePrefixes() const override;

private:
    stage::SkeletonNode* fightSkeleton_ = nullptr;
};

}  // namespace game
