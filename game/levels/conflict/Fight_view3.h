// The scolding: John goes on fighting while Lisa, at the left, tells him off in five lines and at
// last says she will call the ambulance; 17.8 s in, the chain fades into the emergency call. Only
// the pause button takes taps.
#pragma once

#include "game/levels/conflict/FightScene.h"

namespace stage {
class SkeletonNode;
}

namespace game {

class Fight_view3 : public FightScene {
public:
    static stage::Scene* createScene();

    Fight_view3() : FightScene(LevelClass::Fight_view3) {}

    // Its file name is empty: Lisa's first line comes with the timeline.
    void Start_Vocal() override {}

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    NameList idleVoicePrefixes() const override;

private:
    void scold(int line);

    stage::SkeletonNode* girlSkeleton_ = nullptr;
    stage::SkeletonNode* fightSkeleton_ = nullptr;
};

}  // namespace game
