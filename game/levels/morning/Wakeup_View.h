// Level 1: the girl asleep in her bedroom after the story card; one tap on her zooms to her bed, she
// wakes, says good morning, thinks of the day ahead, and the level-complete popup follows.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "game/kit/LevelScene.h"

namespace stage {
class Label;
class Layer;
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class HintAnimation;
class ParticleSetup;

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

    stage::Layer* getFirstView() const { return FirstView; }
    stage::Layer* getSecondView() const { return SecondView; }
    stage::SkeletonNode* getSleepingGirl() const { return SleepingGirl; }
    stage::SkeletonNode* getAwakeGirl() const { return AwakeGirl; }
    stage::Sprite* getZoomSprite() const { return ZoomSprite; }
    stage::Sprite* getSwingSprite() const { return SwingSprite; }
    stage::Sprite* getThinkBubble() const { return ThinkBubble; }
    stage::ParticleSystem* getSleepParticles() const { return SleepParticles; }

protected:
    void CreateContent() override;
    std::string BackgroundMusic() const override;
    bool PauseCheck() override;
    NameList ReminderLines() const override;

private:
    void createFirstView();
    void createSwing();
    void createSecondView();
    void createThinkBubble();
    void applyTallBackgrounds();

    // Every touch on the scene, the pause button's included, ends the reminders for good.
    void silenceReminders();
    void startWakeUpChain();
    void swapViews();
    void wakeUp();
    void think();
    void celebrate();

    void queueIdleAnimation();
    void voiceCurrentAnimation();

    HintAnimation* Hint = nullptr;
    stage::Layer* FirstView = nullptr;
    stage::Layer* SecondView = nullptr;
    stage::Sprite* Bed = nullptr;
    stage::Sprite* Pillow = nullptr;
    stage::SkeletonNode* SleepingGirl = nullptr;
    stage::SkeletonNode* AwakeGirl = nullptr;
    std::string LastAnimationName;
    stage::ParticleSystem* SleepParticles = nullptr;
    stage::Sprite* FirstBackground = nullptr;
    stage::Sprite* SecondBackground = nullptr;
    stage::Sprite* ZoomSprite = nullptr;  // also carries the wake-up chain
    stage::Sprite* SwingSprite = nullptr;
    stage::Sprite* ThinkBubble = nullptr;
    stage::Label* ThinkText = nullptr;
    bool OpeningVoiceStarted = false;
    ParticleSetup* CompletionParticles = nullptr;
};

}  // namespace game
