// The girl's monologue that opens the make-up scene and the spa: she stands at the lower left and
// thinks aloud in a bubble, then the overlay takes itself away, or at once on Skip. The host sets
// its flag (isMakeup or isSpa) right before it builds the overlay; the flag picks the monologue and
// is cleared. Laid over the host at the modal tag, it holds the host's reminders back and takes
// every touch while it stands.
#pragma once

#include "game/kit/LevelScene.h"

namespace stage {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

namespace makeover {
struct ThinkScript;
}

class Makeup_think : public LevelScene {
public:
    static stage::Scene* createScene() { return createSceneOf<Makeup_think>(); }
    // What a host scene does: raises its flag, builds the overlay and lays it over itself at the
    // modal z and tag. Nothing is added when the overlay cannot be built; the flag then stays up.
    static Makeup_think* buildOver(stage::Node* host, bool& flag);

    Makeup_think() : LevelScene(LevelClass::Overlay) {}

    // Skip: the line now spoken stops and the overlay goes after its press. Every touch is claimed.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event) override;

protected:
    void createContent() override;

private:
    void startScript(const makeover::ThinkScript& script);
    void sayThought(const char* voice, const char* text);
    void skip();

    stage::Sprite* thinkBackdrop = nullptr;
    stage::SkeletonNode* thinkGirl = nullptr;
    stage::Sprite* thinkBubble = nullptr;
    stage::Label* thinkText = nullptr;
    stage::Sprite* skipButton = nullptr;
    unsigned thinkVoiceId = 0;  // the last line started; earlier ones play on
};

}  // namespace game
