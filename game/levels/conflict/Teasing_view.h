// Level 6: in the college lobby two boys stand beside the girl while she waits for her friends.
// After the start hint and the narration, one tap on Next plays the teasing: the boys laugh, her
// thought shows, one boy nudges the other, and the level-complete popup follows 6 s after the tap.
#pragma once

#include <array>

#include "game/kit/LevelScene.h"
#include "game/kit/StartHint.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/conflict/TeasingLayout.h"

namespace stage {
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

class Teasing_view : public LevelScene {
public:
    static stage::Scene* createScene();

    Teasing_view() : LevelScene(LevelClass::Teasing_view) {}

    // The start hint, up until the first touch, and its voice a second in.
    void Create_StartingHint();
    // The first touch takes the hint away and the narration comes.
    void Hide_StartingHint();
    // The story opens once the narration is gone.
    void update(float dt) override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;
    // Pause and Next answer only in the story, never over the start hint.
    bool pauseCheck() override;

private:
    void createCharacters();
    void tease();
    void clearCharacters();
    BeatCast cast();

    stage::Sprite* background_ = nullptr;
    std::array<stage::SkeletonNode*, teasing::kCharacterCount> characters_{};
    stage::Sprite* nextButton_ = nullptr;
    ThinkBubble thought_;
    bool hintShown_ = false;
    StartHint hint_;
    unsigned hintVoiceId_ = 0;
    bool storyReady_ = false;
};

}  // namespace game
