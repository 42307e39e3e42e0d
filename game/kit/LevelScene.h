// The shape every screen inside a level shares: its creation routine, the pause button and the pause
// popup, the level-complete popup, the touch and back-key listeners with their switches, the idle
// reminders and the random idle animations with their voices; and the level tools: voice lines, the
// completion burst and timelines of beats. A level class names its variant row and fills in the
// hooks below with what is its own (game/levels/README.md has the whole recipe):
//
//     class Get_ready : public LevelScene {
//     public:
//         static stage::Scene* createScene() { return createSceneOf<Get_ready>(); }
//         Get_ready() : LevelScene(LevelClass::Get_ready) {}
//         bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
//         void Start_Vocal() override;
//     protected:
//         void createContent() override;
//         std::string backgroundMusic() const override { return "..."; }
//         NameList reminderLines() const override { return kReminders; }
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
#include "game/kit/Beats.h"
#include "game/kit/IdleLoop.h"
#include "game/kit/LevelVariant.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Sequence;
class SkeletonNode;
class Touch;
}  // namespace stage

namespace game {

class ParticleSetup;

// What a new voice line stops before it starts: the scene's previous line, and its reminder (first).
struct LineStops {
    bool reminder = false;
    bool previous = true;
};

// A child of a scene layer with this tag is a modal layer (a popup or the thinking overlay):
// reminders stay silent while one stands.
inline constexpr int kModalTag = 222;
inline constexpr int kModalZ = 100000;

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

    // The creation routine: promotion calls, music, createContent, pause button, listeners,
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

    // Random idle animations of the skeletons given to addIdleSkeleton, voiced where a file exists.
    void randoAnimation();
    void randoAnimation2();

    // The level-end path: the level-complete popup over the scene, with the row's extra step.
    void showLevelComplete();
    // The menu-item pause button's callback.
    void Level_Action(stage::Ref* sender);

    // The back key does nothing inside a level.
    virtual void onKeyReleased(stage::KeyCode key, stage::Event* event);
    // Called with touchPoint_ already in layer space; a tap on the pause button never gets here.
    virtual bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesEnded(stage::Touch* touch, stage::Event* event);

    stage::Node* getPauseButton() const { return pauseButton_; }
    int getIdleCounter() const { return idleCounter_; }

protected:
    // The class's nodes, overlays and idle skeletons.
    virtual void createContent() = 0;
    // Looping music started before the content; none when empty.
    virtual std::string backgroundMusic() const { return {}; }
    // Every touch that begins on the scene, before the pause button is looked at.
    virtual void everyTouchBegan() {}
    // The class's own condition for the pause button (rows with a guard "and check").
    virtual bool pauseCheck() { return true; }
    // The reminder lines and the one to speak now: by default a random one, "" to stay silent.
    virtual NameList reminderLines() const { return {}; }
    virtual std::string reminderLine();
    // Voice-file prefixes of the idle skeletons (the row says which entry each one takes).
    virtual NameList idleVoicePrefixes() const { return {}; }

    // An idle skeleton of randoAnimation (routine 0) or randoAnimation2 (routine 1); the routine is
    // scheduled every frame once the content holds one. The list must outlive the scene.
    void addIdleSkeleton(stage::SkeletonNode* skeleton, NameList animations, int routine = 0);
    // The routine no longer runs; its skeletons keep what their tracks hold and its voices go on.
    void stopIdleRoutine(int routine = 0);
    // The dragged node follows the touch from here on, keeping its offset to it.
    void holdNode(stage::Node* node);

    // Says the line and keeps its id as the scene's line, after stopping the previous line and, in
    // rows whose lines and reminders are one voice, the reminder; or after stopping what `stops` names.
    unsigned sayLine(const std::string& file);
    unsigned sayLine(const std::string& file, LineStops stops);
    // Timer as the row schedules it: every frame or every second.
    void scheduleTimer();
    void stopReminders();
    // What a touch does in scenes whose reminders end with it: the reminder stopped, the count back
    // at 0 and the reminders over for good, while the line plays on; or, for good, the line too.
    void endReminders();
    void endRemindersForGood();

    // The completion particles, made on the layer at z; the phase burst with its sound through
    // them, `delay` seconds from now (nothing before they are made).
    ParticleSetup* addCompletionParticles(int z);
    void burstCompletion(float delay);

    // A timeline of beats as one sequence, from time 0; or its steps alone, counted from `from`, to
    // put behind steps of the level's own.
    stage::Sequence* beatSequence(std::span<const Beat> beats, const BeatCast& cast);
    std::vector<stage::FiniteTimeAction*> beatSteps(std::span<const Beat> beats, const BeatCast& cast,
                                                    float from = 0.0f);

    stage::EventListenerKeyboard* keyboardListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Node* pauseButton_ = nullptr;  // a sprite, or the menu item
    unsigned lineVoiceId_ = 0;            // the line spoken now
    unsigned reminderVoiceId_ = 0;
    int idleCounter_ = 0;
    stage::Vec2 touchPoint_;
    stage::Node* heldNode_ = nullptr;
    stage::Vec2 heldOffset_;
    ParticleSetup* completionParticles_ = nullptr;

private:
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
    const char* voicePrefixFor(int routine, std::size_t skeleton) const;
    stage::FiniteTimeAction* beatStep(const Beat& beat, const BeatCast& cast);

    const LevelVariant* variant_;
    std::vector<IdleLoop> idleLoops_[2];
};

}  // namespace game
