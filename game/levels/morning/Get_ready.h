// Level 2's last scene: after the bath the girl thinks of her first college day; a first tap on the
// next button sends her behind the screen to change, a second brings her out in her outfit, and the
// level-complete popup follows.
#pragma once

#include "game/kit/LevelScene.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/morning/GetReadyScript.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class Get_ready : public LevelScene {
public:
    static stage::Scene* createScene();

    Get_ready() : LevelScene(LevelClass::Get_ready) {}

    // The opening line, a second in.
    void Start_Vocal() override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;
    std::string backgroundMusic() const override { return getready::kMusic; }
    NameList idleVoicePrefixes() const override { return getready::kVoicePrefixes; }

private:
    BeatCast cast();
    void blinkHand(std::span<const getready::Blink> blinks);
    void changeBehindScreen();
    void comeOutDressed();

    int tapCount_ = 0;
    stage::Sprite* background_ = nullptr;
    stage::Sprite* screen_ = nullptr;
    stage::Sprite* nextButton_ = nullptr;
    stage::Sprite* shadow_ = nullptr;
    stage::Sprite* handHint_ = nullptr;
    stage::SkeletonNode* girl_ = nullptr;
    ThinkBubble thinkBubble_;
};

}  // namespace game
