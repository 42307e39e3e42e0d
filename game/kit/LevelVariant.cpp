#include "game/kit/LevelVariant.h"

#include <iterator>

namespace game {

namespace {

constexpr PauseForm CreateSprite = PauseForm::CreateSprite;
constexpr PauseForm Sprite = PauseForm::Sprite;
constexpr PauseForm MenuItem = PauseForm::MenuItem;
constexpr IdleTick Frame = IdleTick::Frame;
constexpr IdleTick Second = IdleTick::Second;
constexpr LevelEndStep ListenersOnAfter = LevelEndStep::ListenersOnAfter;
constexpr LevelEndStep PauseChildrenFirst = LevelEndStep::PauseChildrenFirst;

// Builds a row from the common values: each call states one column where the class differs.
struct Row {
    LevelVariant v;

    constexpr explicit Row(const char* className) { v.className = className; }
    constexpr operator LevelVariant() const { return v; }

    constexpr Row& physics() {
        v.scene = SceneKind::Physics;
        return *this;
    }
    constexpr Row& promotion(PromotionCalls calls) {
        v.promotion = calls;
        return *this;
    }
    constexpr Row& pause(PauseForm form, DesignPlace place, int z, PauseGuard guard) {
        v.pauseForm = form;
        v.pausePlace = place;
        v.pauseZ = z;
        v.pauseGuard = guard;
        return *this;
    }
    constexpr Row& pauseButtonSound() {
        v.pauseButtonSound = true;
        return *this;
    }
    constexpr Row& swallow() {
        v.swallowTouches = true;
        return *this;
    }
    constexpr Row& noDispatcher() {
        v.dispatcherOn = false;
        return *this;
    }
    constexpr Row& startVocal(float delay) {
        v.startVocalDelay = delay;
        return *this;
    }
    constexpr Row& frameUpdate() {
        v.frameUpdate = true;
        return *this;
    }
    constexpr Row& noTallScale() {
        v.tallScreenScale = false;
        return *this;
    }
    constexpr Row& orientation() {
        v.orientationTest = true;
        return *this;
    }
    constexpr Row& levelEnd(int z, LevelEndStep step = LevelEndStep::None) {
        v.levelEndZ = z;
        v.levelEndStep = step;
        return *this;
    }
    constexpr Row& reminders(IdleTick tick, float period, int resetThreshold = 0) {
        v.tick = tick;
        v.reminderPeriod = period;
        v.resetThreshold = resetThreshold;
        return *this;
    }
    constexpr Row& timerFromOpening() {
        v.timerAtCreation = false;
        return *this;
    }
    constexpr Row& oneVoice() {
        v.oneVoice = true;
        return *this;
    }
    constexpr Row& idle(IdleVoiceRule first, IdleVoiceRule second = {}) {
        v.idle[0] = first;
        v.idle[1] = second;
        return *this;
    }
};

constexpr DesignPlace kCreate = kCreateSpritePausePlace;
constexpr DesignPlace kSprite = kSpritePausePlace;
constexpr PauseGuard kOpacity = PauseGuard::Opacity;
constexpr PauseGuard kIdle = PauseGuard::Idle;
constexpr PauseGuard kCheck = PauseGuard::OpacityAndCheck;
constexpr PauseGuard kIdleAndCheck = PauseGuard::IdleAndCheck;

constexpr IdleVoiceRule voiced(int skeletons, VoicePrefix prefix, const char* format) {
    IdleVoiceRule rule;
    rule.skeletons = skeletons;
    rule.prefix = prefix;
    rule.format = format;
    return rule;
}

constexpr IdleVoiceRule kOneUnderscore = voiced(1, VoicePrefix::First, "%s_%s.mp3");

constexpr DesignPlace place(float x, float xI5, float y, float yI5, float tallY = 0.0f) {
    DesignPlace p;
    p.x = x;
    p.y = y;
    p.yI5 = yI5;
    p.xI5 = xI5;
    p.tallY = tallY;
    return p;
}

// In LevelClass order.
constexpr LevelVariant kVariants[] = {
    Row("Wakeup_View").pause(CreateSprite, kCreate, 100, kCheck).noDispatcher().frameUpdate().levelEnd(10000)
        .reminders(Frame, 20.0f),
    // One voice id carries the bath's lines, its tool prompts and its reminders.
    Row("Bath_view2").pause(CreateSprite, kCreate, 100, kCheck).startVocal(1.0f).orientation()
        .reminders(Frame, 20.0f).oneVoice().idle(kOneUnderscore),
    Row("Get_ready").pause(CreateSprite, kCreate, 50, kOpacity).startVocal(1.0f).orientation().levelEnd(100000)
        .idle(kOneUnderscore),
    // Where the level differs from the shared shape: the first touch only takes the start hint away,
    // even on the pause button; the reminders count from the start of the dialogue; a reminder and a
    // line stop each other.
    Row("IntroView").pause(Sprite, kSprite, 10, kIdleAndCheck).levelEnd(100000).reminders(Second, 20.0f, 2)
        .timerFromOpening().oneVoice(),
    // The classroom's own shape: a touch restarts the reminder count only once it has reached 6, and a
    // reminder is spoken as the scene's one voice, stopping the line and stopped by the next.
    Row("ClassView").pause(Sprite, kSprite, 1000, kIdle).startVocal(1.0f).reminders(Second, 20.0f, 6).oneVoice(),
    Row("Class_Outside").pause(CreateSprite, kCreate, 50, kOpacity).startVocal(1.0f).orientation()
        .reminders(Frame, 20.0f).idle(kOneUnderscore, voiced(2, VoicePrefix::First, "%s_%s.mp3")),
    Row("BasketBall").physics().pause(Sprite, kSprite, 1000, kIdle).startVocal(1.0f)
        .levelEnd(100000, ListenersOnAfter),
    // Reminders, the catch and the level-up lines are one voice.
    Row("plane_throw").pause(CreateSprite, place(60.0f, 0.0f, 866.42f, 1.0f), 100, kOpacity).startVocal(1.0f)
        .frameUpdate().orientation().reminders(Frame, 20.0f).oneVoice()
        .idle(voiced(8, VoicePrefix::PerSkeleton, "%s%s.mp3")),
    // Laid over the classroom, it takes the classroom's squash as a child instead of its own; its
    // reminders and lines are one voice.
    Row("PlaneCreate_view").pause(CreateSprite, kCreate, 10000, kOpacity).swallow().startVocal(1.0f)
        .noTallScale().reminders(Frame, 30.0f).oneVoice(),
    // Its idle animations have no voices.
    Row("Teasing_view").pause(CreateSprite, kCreate, 999, kCheck).frameUpdate().orientation().levelEnd(100000)
        .idle(voiced(3, VoicePrefix::None, nullptr)),
    Row("Fight_view").pause(CreateSprite, kCreate, 10000, kOpacity).startVocal(1.0f).orientation().idle(kOneUnderscore),
    // The fight scenes name their idle voices with an underscore after the prefix, whose own trailing
    // underscore stays ("pose_1__Idle.mp3").
    Row("Fight_view2").pause(CreateSprite, kCreate, 10000, kOpacity).startVocal(1.0f).orientation()
        .idle(kOneUnderscore),
    Row("Fight_view3").pause(CreateSprite, kCreate, 10000, kOpacity).startVocal(1.0f).orientation()
        .idle(kOneUnderscore),
    Row("AmbulanceView1").pause(CreateSprite, kCreate, 10000, kOpacity),
    Row("AmbulanceView2").pause(CreateSprite, kCreate, 10000, kOpacity),
    Row("AmbulanceView3").pause(CreateSprite, kCreate, 10000, kOpacity),
    Row("AmbulanceInnerView").pause(CreateSprite, kCreate, 10000, kOpacity).orientation()
        .levelEnd(100000, PauseChildrenFirst),
    Row("HospitalView").pause(CreateSprite, kCreate, 10000, kOpacity),
    // One voice id serves its reminders, thoughts, pick voices and closing lines.
    Row("Hospital_view").pause(CreateSprite, kCreate, 100, kOpacity).startVocal(1.0f).orientation().levelEnd(100000)
        .reminders(Frame, 30.0f).oneVoice().idle(voiced(2, VoicePrefix::PerSkeleton, "%s_%s.mp3")),
    Row("chitchat_view").promotion(PromotionCalls::HideShowFalseHide).pause(CreateSprite, kCreate, 100, kCheck)
        .orientation().levelEnd(10000).reminders(Frame, 20.0f).idle(voiced(4, VoicePrefix::PerSkeleton, "%s_%s.mp3")),
    // Its opening line is its own Entry_Sound, 12 s in. Like its tools, the pause button waits while
    // the scene or its background is busy (the opening lines, a rub sound's cool-down).
    Row("SpaView").pause(CreateSprite, place(60.0f, 0.0f, 962.0f, 1.0f), 1000, kIdleAndCheck).pauseButtonSound()
        .levelEnd(100000, ListenersOnAfter).reminders(Frame, 20.0f),
    // The button's y gains three rows of 44 in the tall layout.
    Row("Makeup_View").pause(CreateSprite, place(230.0f, -1.0f, 960.0f, 0.0f, 3.0f * 44.0f), 10000, kCheck)
        .noDispatcher().startVocal(27.0f).levelEnd(100000).reminders(Frame, 40.0f),
    Row("DressupViewGirl").pause(MenuItem, kMenuItemPausePlace, 0, PauseGuard::None).pauseButtonSound()
        .startVocal(0.5f).levelEnd(100000).reminders(Second, 20.0f),
    Row("DressupView").pause(MenuItem, kMenuItemPausePlace, 0, PauseGuard::None).pauseButtonSound()
        .startVocal(0.5f).levelEnd(100000).reminders(Second, 20.0f, 6),
    Row("DinnerView").pause(Sprite, kSprite, 100, kIdle).reminders(Second, 20.0f),
    Row("ProposeView").pause(Sprite, kSprite, 100, kIdle).startVocal(1.0f),
    Row("selfyView").pause(CreateSprite, kCreate, 50, kCheck).startVocal(1.0f).orientation().levelEnd(100000)
        .idle(kOneUnderscore),
    Row("KissingView").pause(Sprite, kSprite, 100, kIdle).startVocal(1.0f),
    Row("PT_popup, PT_hint, Makeup_think").pause(PauseForm::None, {}, 0, PauseGuard::None).swallow()
        .startVocal(1.0f).noTallScale(),
};

static_assert(std::size(kVariants) == kLevelClassCount, "one row per level class, in LevelClass order");

}  // namespace

const LevelVariant& levelVariant(LevelClass levelClass) { return kVariants[static_cast<int>(levelClass)]; }

}  // namespace game
