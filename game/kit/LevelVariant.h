// What sets one level scene class apart from the others in the shape they all share: the pause
// button's form, place and guard, which timers its creation routine starts, where its level ends and
// how its idle skeletons are voiced. One row per class; LevelScene reads it.
#pragma once

#include <cstdint>

#include "game/kit/DesignPlace.h"

namespace game {

// The classes built on LevelScene, in the order of the variant table.
enum class LevelClass : uint8_t {
    Wakeup_View,
    Bath_view2,
    Get_ready,
    IntroView,
    ClassView,
    Class_Outside,
    BasketBall,
    plane_throw,
    PlaneCreate_view,
    Teasing_view,
    Fight_view,
    Fight_view2,
    Fight_view3,
    AmbulanceView1,
    AmbulanceView2,
    AmbulanceView3,
    AmbulanceInnerView,
    HospitalView,
    Hospital_view,
    chitchat_view,
    SpaView,
    Makeup_View,
    DressupViewGirl,
    DressupView,
    DinnerView,
    ProposeView,
    selfyView,
    KissingView,
    // The three overlays a scene lays over itself share one row: no pause button, touches swallowed.
    Overlay,
};

inline constexpr int kLevelClassCount = static_cast<int>(LevelClass::Overlay) + 1;

enum class SceneKind : uint8_t { Plain, Physics };

// How the pause button is made: createSprite on the layer, a sprite fitted by hand, or a menu item
// whose callback is Level_Action.
enum class PauseForm : uint8_t { None, CreateSprite, Sprite, MenuItem };

// When a touch on the pause button counts: always (the menu item), at opacity 255, while the button
// runs no action, or either of these and the class's own pauseCheck.
enum class PauseGuard : uint8_t { None, Opacity, Idle, OpacityAndCheck, IdleAndCheck };

// What the reminder counter counts.
enum class IdleTick : uint8_t { None, Frame, Second };

// Extra steps around adding the level-complete popup.
enum class LevelEndStep : uint8_t { None, PauseChildrenFirst, ListenersOnAfter };

// The promotion calls at the start of the creation routine.
enum class PromotionCalls : uint8_t { ShowFalseThenHide, HideShowFalseHide };

// Which entry of the class's prefix list voices an idle skeleton: none (never voiced), the first for
// all, or the i-th for the i-th skeleton.
enum class VoicePrefix : uint8_t { None, First, PerSkeleton };

// One idle routine (randoAnimation, randoAnimation2): how many skeletons it takes and how their
// voice files are named, a printf format taking the prefix and the animation name.
struct IdleVoiceRule {
    int skeletons = 0;
    VoicePrefix prefix = VoicePrefix::None;
    const char* format = "%s_%s.mp3";
};

inline constexpr DesignPlace kCreateSpritePausePlace{60.0f, 960.0f, 1.0f};
inline constexpr DesignPlace kSpritePausePlace{56.0f, 960.0f, 1.0f};
inline constexpr DesignPlace kMenuItemPausePlace{262.0f, 961.0f, 1.0f};

inline constexpr float kNoStartVocal = -1.0f;
inline constexpr int kNoLevelEnd = 0;

struct LevelVariant {
    const char* className = "";
    SceneKind scene = SceneKind::Plain;
    PromotionCalls promotion = PromotionCalls::ShowFalseThenHide;

    PauseForm pauseForm = PauseForm::CreateSprite;
    DesignPlace pausePlace = kCreateSpritePausePlace;
    int pauseZ = 100;
    PauseGuard pauseGuard = PauseGuard::Opacity;
    // The pause tap plays "Other button.mp3" instead of the common tap.
    bool pauseButtonSound = false;

    // Creation routine: touches swallowed, dispatcher switched on, Start_Vocal after this many
    // seconds (kNoStartVocal: not scheduled), per-frame update started.
    bool swallowTouches = false;
    bool dispatcherOn = true;
    float startVocalDelay = kNoStartVocal;
    bool frameUpdate = false;

    // Tall-screen rule: the layer's vertical scale 0.8; with the orientation test a landscape window
    // takes the horizontal scale instead. Overlays take no layer scale.
    bool tallScreenScale = true;
    bool orientationTest = false;

    // Level end: the level-complete popup's z (kNoLevelEnd: the class hands over to its next scene).
    int levelEndZ = kNoLevelEnd;
    LevelEndStep levelEndStep = LevelEndStep::None;

    // Idle reminders: the tick, the period P between reminders, and the counter Reset_Idle_Vocal needs
    // before it acts (0: whatever the counter). Timer starts with the creation routine unless the
    // class starts it itself.
    IdleTick tick = IdleTick::None;
    float reminderPeriod = 20.0f;
    int resetThreshold = 0;
    bool timerAtCreation = true;
    // The lines and the reminders are one voice: each stops the other before it starts.
    bool oneVoice = false;

    // randoAnimation and randoAnimation2.
    IdleVoiceRule idle[2] = {};
};

// The row of a class of the game.
const LevelVariant& levelVariant(LevelClass levelClass);

}  // namespace game
