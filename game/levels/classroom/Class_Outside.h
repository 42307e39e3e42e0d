// Level 4, second scene: outside the classroom the angry girl and the boy who apologises. Each tap
// on the tap area shows the next of 26 lines, typed into the speaker's bubble while its voice plays
// and the speaker's mouth moves; from line 5 one skeleton holds both, and at line 8 they shake hands.
// After the last line particles burst and a Next button leads to the epilogue.
#pragma once

#include <string>

#include "game/kit/LevelScene.h"
#include "game/kit/StartHint.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/classroom/ClassOutsideScript.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class Class_Outside : public LevelScene {
public:
    static stage::Scene* createScene();
    Class_Outside() : LevelScene(LevelClass::Class_Outside) {}

    // Types the message into the speaker's bubble (1 the girl, 2 the boy; others start nothing).
    void createString(const std::string& message, int speaker);
    // The speaker's mouth for the line's length, then the idle loop takes the couple back.
    void LipsingAnimation(stage::SkeletonNode* skeleton, const std::string& name, float duration);
    void Create_StartingHint();
    void Hide_StartingHint();

    // This scene has no opening voice.
    void Start_Vocal() override {}

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

    int getLineNumber() const { return lineNumber_; }
    int getTypewriterCount() const { return typewriterCount_; }

protected:
    void createContent() override;
    std::string backgroundMusic() const override;
    // Every touch takes the start hint away and ends the reminders for good.
    void everyTouchBegan() override;
    NameList reminderLines() const override;
    NameList idleVoicePrefixes() const override;

private:
    void createCharacters();
    void createBubbles();
    void playLine(int number);
    void moveSeparateCharacters(const outside::DialogueLine& line);
    void shakeHands();
    void endDialogue();
    void pressNext();

    stage::Sprite* background_ = nullptr;  // also runs the lip movements' timers
    stage::Sprite* nextButton_ = nullptr;
    stage::Sprite* tapArea_ = nullptr;
    ThinkBubble girlBubble_;
    ThinkBubble boyBubble_;
    int typewriterCount_ = 0;
    int lineNumber_ = 0;  // the next line, from 0; it counts on past the last
    stage::SkeletonNode* couple_ = nullptr;
    stage::SkeletonNode* girl_ = nullptr;
    stage::SkeletonNode* boy_ = nullptr;
    // The line whose lip movement the couple plays now (0: none); an earlier line's clear waits for it.
    int lipSyncLine_ = 0;
    bool startHintShown_ = false;
    StartHint startHint_;
};

}  // namespace game
