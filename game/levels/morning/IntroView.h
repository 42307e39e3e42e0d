// Level 3: five students introduce themselves on the first college day, one line per step; after a
// step's line the player taps anywhere to go on. The last farewell bursts the completion particles
// and ends the level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/kit/IdleLoop.h"
#include "game/kit/LevelScene.h"
#include "game/kit/StartHint.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/morning/IntroScript.h"

namespace stage {
class Label;
class Layer;
class Sprite;
}  // namespace stage

namespace game {

class IntroView : public LevelScene {
public:
    static stage::Scene* createScene();

    IntroView() : LevelScene(LevelClass::IntroView) {}

    // The start hint: a panel, a pulsing hand and its voice until the first touch.
    void Create_StartingHint();
    // What the first touch does to the start hint.
    void Hide_StartingHint();
    // The opening line, then the first step and the reminder count.
    void Start_Vocal() override;
    // One cloud drifting across the sky behind the characters.
    void Cloud();
    // Every frame: a character whose track holds nothing gets idle animations.
    void Animation_Idle();
    // Plays step 1..21 of the dialogue.
    void Step(int number);
    // The listeners react to the speaker; `excluded` (the speaker) never does.
    void Animation_Random(int excluded);
    // Nothing calls it: the button sound of older screens.
    void Tap_Sound();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchesEnded(stage::Touch* touch, stage::Event* event) override;

    // The dialogue step now playing (0 before the first) and the line the scene speaks.
    int getStep() const { return step_; }
    unsigned getVoiceId() const { return lineVoiceId_; }

protected:
    void createContent() override;
    bool pauseCheck() override;
    NameList reminderLines() const override;
    std::string reminderLine() override;

private:
    void createCharacters();
    void createThinkBubble();
    // The speaker's animations of the step: the first set, the others queued.
    void playSpeaker(const intro::IntroStep& row);
    void playTalk(const intro::IntroStep& row);
    void playHandshake(const intro::IntroStep& row);
    void playThought(const intro::IntroStep& row);
    // What the steps' beats call.
    BeatCast stepCast();
    void endHandshake();
    void makeNextReady();
    bool isNextReady() const;
    void pressNext();
    void tellSecret();
    stage::SkeletonNode* character(int index) const { return characters_[static_cast<std::size_t>(index)]; }

    int step_ = 0;
    stage::Sprite* background_ = nullptr;
    stage::Sprite* sun_ = nullptr;
    std::array<stage::SkeletonNode*, intro::kCharacterCount> characters_{};
    std::vector<IdleLoop> idleLoops_;  // one per character, in character order
    stage::SkeletonNode* handshake_ = nullptr;
    bool startHintShown_ = false;
    StartHint startHint_;
    ThinkBubble thinkBubble_;
    // Parked and never seen: its horizontal scale at exactly 1 is what lets a tap go on.
    stage::Sprite* nextButton_ = nullptr;
};

}  // namespace game
