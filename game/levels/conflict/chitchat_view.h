// Level 8: after a tiring day Lisa and John chat on a messenger, each at a phone in a room of their
// own. After the start hint and a short narration each tap on Next plays one step of the chat: a
// line typed letter by letter while the speaker's chat face moves its lips, or thought bubbles that
// lock touches until the reply comes by itself. The 19th step ends the level.
#pragma once

#include <array>
#include <string>

#include "game/kit/LevelScene.h"
#include "game/kit/StartHint.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/conflict/ChitchatLayout.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class chitchat_view : public LevelScene {
public:
    static stage::Scene* createScene();

    chitchat_view() : LevelScene(LevelClass::chitchat_view) {}

    void Create_StartingHint();
    // The first touch takes the hint away and the narration comes; Next answers once it is gone.
    void Hide_StartingHint();
    // Types the line into the chat, one byte more every 0.05 s; Next waits until it is done.
    void createString(const char* line);
    // Nothing calls it: the chat is opened by Hide_StartingHint.
    void StartView();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;
    std::string backgroundMusic() const override { return chitchat::kMusic; }
    NameList reminderLines() const override { return chitchat::kReminders; }
    NameList idleVoicePrefixes() const override { return chitchat::kVoicePrefixes; }
    // The first touch of the scene, whatever it lands on, ends the reminders for good.
    void everyTouchBegan() override;
    // Never over the start hint, nor while a chat face moves its lips.
    bool pauseCheck() override;

private:
    void createCharacters();
    void createChat();
    void playStep(int number);
    void playLine(const chitchat::ChatLine& line);
    void think(const chitchat::ChatThought& thought, const chitchat::ChatLine* reply);
    void endChat();
    void hideBubbles(chitchat::Bubbles bubbles);
    void playRun(stage::SkeletonNode* skeleton, const chitchat::AnimationRun& run);
    stage::SkeletonNode* character(int index) const { return characters_[static_cast<std::size_t>(index)]; }

    stage::Sprite* background_ = nullptr;
    std::array<stage::SkeletonNode*, chitchat::kCharacterCount> characters_{};
    // By Person.
    std::array<ThinkBubble, chitchat::kPeople> thoughts_{};
    stage::Label* messageText_ = nullptr;
    int typedCount_ = 0;
    int chatStep_ = 0;
    stage::Sprite* nextButton_ = nullptr;
    bool hintShown_ = false;
    StartHint hint_;
    bool chatStarted_ = false;
};

}  // namespace game
