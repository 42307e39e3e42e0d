// The shape every screen inside a level shares: its creation routine, the pause button and the pause
// popup, the level-complete popup, the touch and back-key listeners with their switches, the idle
// reminders and the random idle animations with their voices. A level class names its variant row
// and fills in the hooks below with what is its own:
//
//     class Get_ready : public LevelScene {
//     public:
//         static stage::Scene* createScene() { return createSceneOf<Get_ready>(); }
//         Get_ready() : LevelScene(LevelClass::Get_ready) {}
//         bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
//         void Start_Vocal() override;
//     protected:
//         void CreateContent() override;
//         std::string BackgroundMusic() const override { return "..."; }
//         NameList ReminderLines() const override { return kReminders; }
//     };
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneRatio.h"
#include "game/kit/LevelVariant.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class SkeletonNode;
class Touch;
}  // namespace stage

namespace game {

// A child of a scene layer with this tag is a modal layer (a popup or the thinking overlay):
// reminders stay silent while one stands.
inline constexpr int kModalTag = 222;
inline constexpr int kModalZ = 100000;

// Lists of file or animation names, kept as constexpr arrays by the level classes.
using NameList = std::span<const char* const>;

class LevelScene : public stage::Layer {
public:
    // A new game scene (with physics where the class's row says so) holding a new layer of class T
    // at z 0, or no layer when its creation routine fails.
    template <class T>
    static stage::Scene* createSceneOf() {
        T* layer = stage::createAutoreleased<T>();
        bool physics = layer && layer->variant().scene == SceneKind::Physics;
        stage::Scene* scene = physics ? stage::Scene::createWithPhysics() : newGameScene();
        if (physics) prepareScene(scene);
        if (layer) scene->addChild(layer, 0);
        return scene;
    }

    explicit LevelScene(LevelClass levelClass) : variant_(&levelVariant(levelClass)) {}
    // A row of its own; it must outlive the scene.
    explicit LevelScene(const LevelVariant& variant) : variant_(&variant) {}

    // The creation routine: promotion calls, music, CreateContent, pause button, listeners,
    // dispatcher, timers, tall-screen rule. Classes fill the hooks rather than override this.
    bool init() override;
    const LevelVariant& variant() const { return *variant_; }

    void EnableTouch();
    void DisableTouch();
    // Touches off now and back on after t seconds (a pending switch-on is replaced).
    void TouchMethod(float t);
    void EnabledKeyBack();
    void DisableKeyBack();

    // The opening line; scheduled after the row's delay.
    virtual void Start_Vocal() {}

    // Idle reminders: Timer counts ticks and, past 30, hands over to Idle_Vocal every P seconds;
    // Reset_Idle_Vocal starts the count again (from the row's threshold on).
    void Timer();
    void Idle_Vocal();
    void Reset_Idle_Vocal();

    // Random idle animations of the skeletons given to AddIdleSkeleton, voiced where a file exists.
    void randoAnimation();
    void randoAnimation2();

    // The level-end path: the level-complete popup over the scene, with the row's extra step.
    void ShowLevelComplete();
    // The menu-item pause button's callback.
    void Level_Action(stage::Ref* sender);

    // The back key does nothing inside a level.
    virtual void onKeyReleased(stage::KeyCode key, stage::Event* event);
    // Called with touchPoint already in layer space; a tap on the pause button never gets here.
    virtual bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesEnded(stage::Touch* touch, stage::Event* event);

    stage::Node* getPauseButton() const { return PauseBtn; }
    int getIdleCounter() const { return IdleCounter; }

protected:
    // The class's nodes, overlays and idle skeletons.
    virtual void CreateContent() = 0;
    // Looping music started before the content; none when empty.
    virtual std::string BackgroundMusic() const { return {}; }
    // The class's own condition for the pause button (rows with PauseGuard::OpacityAndCheck).
    virtual bool PauseCheck() { return true; }
    // The reminder lines and the one to speak now: by default a random one, "" to stay silent.
    virtual NameList ReminderLines() const { return {}; }
    virtual std::string ReminderLine();
    // Voice-file prefixes of the idle skeletons (the row says which entry each one takes).
    virtual NameList IdleVoicePrefixes() const { return {}; }

    // An idle skeleton of randoAnimation (routine 0) or randoAnimation2 (routine 1); the routine is
    // scheduled every frame once the content holds one. The list must outlive the scene.
    void AddIdleSkeleton(stage::SkeletonNode* skeleton, NameList animations, int routine = 0);
    // The dragged node follows the touch from here on, keeping its offset to it.
    void HoldNode(stage::Node* node);
    // Stops the current line and speaks the next, keeping its id.
    unsigned PlayVocal(const std::string& file);
    // Timer as the row schedules it: every frame or every second.
    void ScheduleTimer();
    void StopReminders();

    stage::EventListenerKeyboard* keyboardListener = nullptr;
    stage::EventListenerTouchOneByOne* touchListener = nullptr;
    stage::Node* PauseBtn = nullptr;  // a sprite, or the menu item
    unsigned VocalId = 0;             // the line spoken now
    unsigned ReminderVocalId = 0;
    int IdleCounter = 0;
    stage::Vec2 touchPoint;
    stage::Node* heldNode = nullptr;
    stage::Vec2 heldOffset;

private:
    struct IdleSkeleton {
        stage::SkeletonNode* skeleton = nullptr;
        NameList animations;
        std::string lastVoiced;
        unsigned voiceId = 0;
    };

    void promotionCalls();
    void createPauseButton();
    void createListeners();
    void startTimers();
    void applyTallScreenRule();
    bool touchBegan(stage::Touch* touch, stage::Event* event);
    bool pauseGuardHolds();
    // Steps of the pause path after the tap sound: touch lock, press animation, popup.
    void pressPauseButton(stage::Node* button);
    void openPausePopup();
    void runIdleRoutine(int routine);
    const char* voicePrefixFor(int routine, std::size_t skeleton) const;

    const LevelVariant* variant_;
    std::vector<IdleSkeleton> idleSkeletons_[2];
};

}  // namespace game
