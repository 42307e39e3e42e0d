// A small level scene on the level-scene base for the tests: a moving prop, a skeleton, a one-shot
// timer, counters of frames and touches, reminder lines, an idle skeleton with voice prefix
// "TestGirl". Its row is given by the test before the scene is made.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "game/kit/LevelScene.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game::test {

class TestLevel : public LevelScene {
public:
    static constexpr const char* kPropFile = "char_Shadow.png";
    static constexpr float kOneShotDelay = 3.0f;
    static constexpr float kPropMoveTime = 2.0f;
    static constexpr const char* kIdleAnimations[] = {"Idle", "Idle_EB"};
    static constexpr const char* kReminders[] = {"Test reminder one.mp3", "Test reminder two.mp3"};
    static constexpr const char* kVoicePrefixes[] = {"TestGirl"};

    // The row the next scene takes (nullptr: row()); it must outlive the scene.
    static void useRow(const LevelVariant* row);
    // A row on the common values with a per-frame update, the given tick and one voiced idle skeleton.
    static LevelVariant row(IdleTick tick = IdleTick::Frame, PauseForm form = PauseForm::CreateSprite);

    static stage::Scene* createScene() { return createSceneOf<TestLevel>(); }

    TestLevel() : LevelScene(*nextRow) {}

    void update(float dt) override;
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void Start_Vocal() override;

    // The level tools, open to the tests.
    using LevelScene::addCompletionParticles;
    using LevelScene::beatSequence;
    using LevelScene::beatSteps;
    using LevelScene::burstCompletion;
    using LevelScene::sayLine;

    unsigned voiceId() const { return lineVoiceId_; }
    bool backKeyOn() const;
    bool touchesOn() const;
    bool touchesPaused() const;

    stage::Sprite* prop = nullptr;
    stage::SkeletonNode* girl = nullptr;
    int runningFrames = 0;     // frames the scene's update ran
    int oneShotAtFrame = -1;   // runningFrames when the one-shot fired
    int propDoneAtFrame = -1;  // runningFrames when the prop's move ended
    int touchesBegan = 0;
    int everyTouch = 0;       // touches the scene saw begin, the pause button's included
    bool checkHolds = true;   // the class's own condition for the pause button

protected:
    void createContent() override;
    std::string backgroundMusic() const override { return "Test level music.mp3"; }
    NameList reminderLines() const override { return kReminders; }
    NameList idleVoicePrefixes() const override { return kVoicePrefixes; }
    void everyTouchBegan() override { ++everyTouch; }
    bool pauseCheck() override { return checkHolds; }

private:
    static const LevelVariant* nextRow;
};

}  // namespace game::test
