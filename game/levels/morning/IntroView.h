// Level 3: five students introduce themselves on the first college day, one line per step; after a
// step's line the player taps anywhere to go on. The last farewell bursts the completion particles
// and ends the level.
#pragma once

#include <array>
#include <string>

#include "game/kit/LevelScene.h"
#include "game/levels/morning/IntroScript.h"

namespace stage {
class Label;
class Layer;
class Sprite;
}  // namespace stage

namespace game {

class ParticleSetup;

class IntroView : public LevelScene {
public:
    static stage::Scene* createScene();

    IntroView();
    bool init() override;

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

    int getStep() const { return step; }
    bool isStartHintShown() const { return startHintShown; }
    stage::Layer* getStartHintLayer() const { return startHintLayer; }
    stage::SkeletonNode* getCharacter(int index) const { return characters[static_cast<std::size_t>(index)]; }
    stage::SkeletonNode* getHandshake() const { return handshake; }
    stage::Sprite* getThinkBubble() const { return thinkBubble; }
    stage::Label* getThinkText() const { return thinkText; }
    stage::Sprite* getNextButton() const { return nextButton; }
    unsigned getVoiceId() const { return VocalId; }

protected:
    void CreateContent() override;
    bool PauseCheck() override;
    NameList ReminderLines() const override;
    std::string ReminderLine() override;

private:
    void createCharacters();
    void createThinkBubble();
    // Stops whatever the scene says now (a line or a reminder) and says the file.
    void Speak(const std::string& file);
    // The speaker's animations of the step: the first set, the others queued.
    void playSpeaker(const intro::IntroStep& row);
    void playTalk(const intro::IntroStep& row);
    void playHandshake(const intro::IntroStep& row);
    void playThought(const intro::IntroStep& row);
    void endHandshake();
    void NextReady();
    bool isNextReady() const;
    void pressNext();
    void tellSecret();

    int step = 0;
    stage::Sprite* background = nullptr;
    stage::Sprite* sun = nullptr;
    std::array<stage::SkeletonNode*, intro::kCharacterCount> characters{};
    stage::SkeletonNode* handshake = nullptr;
    bool startHintShown = false;
    stage::Layer* startHintLayer = nullptr;
    stage::Sprite* startHintPanel = nullptr;
    stage::Sprite* startHintHand = nullptr;
    stage::Label* startHintText = nullptr;
    ParticleSetup* completionParticles = nullptr;
    stage::Sprite* thinkBubble = nullptr;
    stage::Label* thinkText = nullptr;
    // Parked and never seen: its horizontal scale at exactly 1 is what lets a tap go on.
    stage::Sprite* nextButton = nullptr;
};

}  // namespace game
