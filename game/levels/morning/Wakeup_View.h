// Level 1: the girl asleep in her bedroom after the story card; one tap on her zooms to her bed, she
// wakes, says good morning, thinks of the day ahead, and the level-complete popup follows.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/kit/IdleLoop.h"
#include "game/kit/LevelScene.h"
#include "game/kit/ThinkBubble.h"

namespace stage {
class Layer;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class HintAnimation;

class Wakeup_View : public LevelScene {
public:
    static stage::Scene* createScene();

    Wakeup_View() : LevelScene(LevelClass::Wakeup_View) {}

    // The opening line and the tap prompt; the layer stays busy until the girl may be woken.
    void Start_Vocal() override;
    void update(float dt) override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these.
    void Tap_Sound();
    void Entry_Sound();
    void Touch_Method(float t);
    void Touch_End_MovingSprite(stage::Sprite* sprite, const stage::Vec2& point);
    void Create_PlayArea() {}

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    // Every touch on the scene, the pause button's included, ends the reminders for good.
    void everyTouchBegan() override;
    bool pauseCheck() override;
    NameList reminderLines() const override;

private:
    void createFirstView();
    void createSwing();
    void createSecondView();
    void applyTallBackgrounds();

    // What the wake-up chain's beats name, in the order of its cast and calls.
    BeatCast chainCast();
    void startWakeUpChain();
    void swapViews();
    void celebrate();

    HintAnimation* hint_ = nullptr;
    stage::Layer* firstView_ = nullptr;
    stage::Layer* secondView_ = nullptr;
    stage::Sprite* bed_ = nullptr;
    stage::Sprite* pillow_ = nullptr;
    stage::SkeletonNode* sleepingGirl_ = nullptr;
    stage::SkeletonNode* awakeGirl_ = nullptr;
    // Her idle animations, and the voice of each new one.
    std::optional<IdleLoop> awakeIdle_;
    stage::ParticleSystem* sleepParticles_ = nullptr;
    stage::Sprite* firstBackground_ = nullptr;
    stage::Sprite* secondBackground_ = nullptr;
    stage::Sprite* zoomSprite_ = nullptr;  // also carries the wake-up chain
    stage::Sprite* swingSprite_ = nullptr;
    ThinkBubble thinkBubble_;
    bool openingVoiceStarted_ = false;
};

}  // namespace game
