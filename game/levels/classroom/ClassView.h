// Level 4, first scene: four students at a classroom table. The boy in front on the left writes three
// messages for the girl in front on the right, and the player writes each of them for him by tracing
// its letters on a sheet of paper (the paper popup, built anew for each message). Between the
// messages he shows her each note while the two at the back react; after the third a Next button
// leads to the talk outside the class.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "game/kit/IdleLoop.h"
#include "game/kit/LevelScene.h"
#include "game/levels/classroom/ClassLayout.h"
#include "game/levels/classroom/ClassScript.h"
#include "game/levels/classroom/MessageLetters.h"

namespace stage {
class ClippingNode;
class Layer;
class RenderTexture;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class HintAnimation;

class ClassView : public LevelScene {
public:
    // The popup's layer is the scene layer's child of this tag while a message is written.
    static constexpr int kPaperTag = 2373;
    static constexpr int kPaperZ = 100;

    static stage::Scene* createScene();
    ClassView() : LevelScene(LevelClass::ClassView) {}

    void CreateTable();
    void CreateCharacters();

    // The opening line, then the story steps, each run by a one-shot timer or by the paper's end.
    void Start_Vocal() override;
    void Step_1();
    void Step_2() { paperWaits(classroom::kFirstPaper); }
    void Step_3();
    void Step_4() { paperWaits(classroom::kSecondPaper); }
    void Step_5();
    void Step_6() { paperWaits(classroom::kThirdPaper); }
    void Step_7();
    void Step_21() { callingAgain(classroom::kSecondCall); }
    void Step_22() { callingAgain(classroom::kThirdCall); }

    // Every frame: a student whose track 0 holds nothing gets idle animations.
    void Animation_Idle();

    // The paper: built for the message of the tap, filled with that message, traced, closed.
    void CreatePaperPopup();
    void StartPaperWork();
    void CompletePaperWork();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

    // Nothing in the scene calls these.
    void Tap_Sound() {}
    void Entry_Sound() {}
    void Appreciation();

    int getStepNumber() const { return stepNumber_; }
    int getStrokeNumber() const { return strokeNumber_; }
    bool isPaperOpen() const { return isPaperOpen_; }

protected:
    void createContent() override;
    // A touch restarts the reminder count (once it has reached the row's threshold).
    void everyTouchBegan() override { Reset_Idle_Vocal(); }
    NameList reminderLines() const override;
    std::string reminderLine() override;

private:
    // The timeline of a step on the layer, with the calls its beats name.
    void runStep(int step, std::span<const Beat> beats);
    BeatCast stepCast(int step);
    void scheduleStep(int step, float delay);
    void scheduleLinkedStep(int step);
    void paperWaits(int step);
    void callingAgain(int step);
    void showNextButton();
    std::vector<const char*> idleAnimations(int student);

    bool touchesPaper() const;
    void tapPaper();
    void pressNext();

    void createCheckpoints(std::span<stage::Sprite*> slots, std::span<const stage::Vec2> places);
    stage::Sprite* checkpoint(const classroom::TracedLetter& letter, int index) const;
    // Marks the checkpoints of the current letter under the probe; true once none is left.
    bool tickCheckpoints(const classroom::TracedLetter& letter);
    void letterTraced();
    void messageWritten();
    void drawInk(const stage::Vec2& from, const stage::Vec2& to);
    void keepPencilSound();

    bool isPaperReady_ = false;
    stage::Sprite* background_ = nullptr;  // also runs the pencil sound's window
    stage::Sprite* nextButton_ = nullptr;
    std::array<std::array<stage::Sprite*, 4>, 4> tableProps_{};
    std::array<stage::SkeletonNode*, classroom::kStudentCount> characters_{};
    std::vector<IdleLoop> idleLoops_;

    stage::Layer* paperLayer_ = nullptr;
    std::array<stage::Sprite*, classroom::kMessageCount> messagePictures_{};
    bool isPaperOpen_ = false;
    bool isInInkZone_ = false;
    int messageNumber_ = 0;
    int strokeNumber_ = 0;
    std::array<stage::Sprite*, classroom::kLettersPerMessage> strokeGuides_{};
    std::array<stage::Sprite*, 11> firstLetterCheckpoints_{};
    std::array<stage::Sprite*, 90> wordCheckpoints_{};
    std::array<stage::Sprite*, 60> youCheckpoints_{};
    stage::RenderTexture* inkCanvas_ = nullptr;
    stage::Sprite* probePencil_ = nullptr;
    stage::ClippingNode* inkClip_ = nullptr;

    int stepNumber_ = classroom::kBeforeStory;
    HintAnimation* hint_ = nullptr;
    unsigned drawSoundId_ = 0;
};

}  // namespace game
