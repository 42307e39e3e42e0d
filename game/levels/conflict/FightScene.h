// What the three fight scenes share: the corridor behind them, whose running action marks a line as
// busy, and the speakers' mouths, whose timers the corridor runs.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class FightScene : public LevelScene {
protected:
    using LevelScene::LevelScene;

    // The corridor at the window centre at its own size, stretched under a squashed portrait layer.
    void addCorridor();
    // The speaker's mouth moves for `seconds`, then the speaker's tracks are cleared and its idle loop
    // takes over; the corridor stays busy `after` seconds more.
    void lipSync(stage::SkeletonNode* speaker, const char* mouth, float seconds, float after = 0.0f);
    // The next scene of the chain through the iris.
    static void fadeTo(stage::Scene* next, float seconds);

    stage::Sprite* fightBg_ = nullptr;
};

}  // namespace game
