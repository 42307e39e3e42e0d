/*
 * Builds a small level whose progress tests can read as frame numbers. useRow() sets a shared
 * static pointer that the constructor reads, so it has to be called before the scene is created.
 * createContent() then starts a prop move and a one-shot timer, and update() counts the frames.
 * When the move or timer ends, it stores the current count, so time spent frozen does not show in
 * it.
 */
#include "TestLevel.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"

namespace game::test {

namespace {
const LevelVariant kDefaultRow = TestLevel::row();
}  // namespace

const LevelVariant* TestLevel::nextRow = &kDefaultRow;

// Stores the pointer without copying the row; nullptr goes back to the default.
void TestLevel::useRow(const LevelVariant* row) { nextRow = row ? row : &kDefaultRow; }

// Works on a copy, so the shared table of variants stays as it is.
LevelVariant TestLevel::row(IdleTick tick, PauseForm form) {
    LevelVariant row = levelVariant(form == PauseForm::MenuItem ? LevelClass::DressupView : LevelClass::Get_ready);
    row.className = "TestLevel";
    row.frameUpdate = true;
    row.tick = tick;
    row.reminderPeriod = 20.0f;
    row.idle[0].skeletons = 1;
    row.idle[0].prefix = VoicePrefix::First;
    row.idle[0].format = "%s_%s.mp3";
    return row;
}

void TestLevel::createContent() {
    prop = createSprite(this, kPropFile, 400.0f, 500.0f, 1);
    prop->runAction(stage::Sequence::create(stage::MoveBy::create(kPropMoveTime, {200.0f, 0.0f}),
                                            stage::CallFunc::create([this] { propDoneAtFrame = runningFrames; })));
    girl = createSkeletonAnimation(this, "welldone.json", "welldone.atlas", 1.0f, {384.0f, 300.0f}, 5);
    girl->setAnimation(0, "Idle", true);
    if (variant().idle[0].skeletons > 0) addIdleSkeleton(girl, kIdleAnimations);
    scheduleOnce([this](float) { oneShotAtFrame = runningFrames; }, kOneShotDelay, "oneShot");
}

void TestLevel::update(float) { ++runningFrames; }

// Returning true claims the touch.
bool TestLevel::onTouchesBegan(stage::Touch*, stage::Event*) {
    ++touchesBegan;
    return true;
}

bool TestLevel::backKeyOn() const { return keyboardListener_->isEnabled(); }

bool TestLevel::touchesOn() const { return touchListener_->isEnabled(); }

bool TestLevel::touchesPaused() const { return touchListener_->isPaused(); }

void TestLevel::Start_Vocal() { sayLine("Test opening line.mp3"); }

}  // namespace game::test
