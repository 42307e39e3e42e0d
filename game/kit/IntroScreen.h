// The narration card some scenes open with: a dimmed backdrop, a panel with the text, the narration
// voice and a Skip button. StartIntroScreen shows the text at once, plays the voice after `delay`,
// runs the caller's `next` after `duration` more, then removes the overlay. Skip stops the voice and
// removes the overlay 0.4 s later, dropping whatever it still had to run. While it stands it takes
// every touch, so the scene beneath gets none.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Label;
class Scene;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class IntroScreen : public stage::Layer {
public:
    // Where the scenes put it: over everything of theirs, found again by its tag.
    static constexpr int kSceneZ = 10000;
    static constexpr int kSceneTag = 1010;

    static IntroScreen* create();
    // A new overlay on the scene layer at kSceneZ with kSceneTag, started at once; nullptr (and
    // nothing added) when it cannot be made.
    static IntroScreen* addTo(stage::Node* scene, float delay, const std::string& text, const std::string& sound,
                              float duration, stage::FiniteTimeAction* next);
    // A scene holding a new overlay; nothing calls it.
    static stage::Scene* createScene();

    bool init() override;

    // `next` (usually closures that carry the scene on) runs as a step of the overlay's own sequence,
    // with the overlay as its target; nullptr runs nothing there.
    void StartIntroScreen(float delay, const std::string& text, const std::string& sound, float duration,
                          stage::FiniteTimeAction* next);

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();
    // Nothing calls these three: the button sound, and two voices with no file.
    void Tap_Sound();
    void Start_Vocal();
    void Entry_Sound();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    // The back key does nothing while the narration stands.
    void onKeyReleased(stage::KeyCode key, stage::Event* event);

    stage::Sprite* getSkipButton() const { return skipButton_; }
    stage::Label* getTextLabel() const { return textLabel_; }
    unsigned getVoiceId() const { return voiceId_; }

private:
    void listen();

    // Listeners are kept by the dispatcher, nodes by the tree.
    stage::EventListenerKeyboard* keyboardListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Vec2 touchPoint_;
    stage::Node* heldNode_ = nullptr;  // never set
    stage::Sprite* background_ = nullptr;
    stage::Sprite* skipButton_ = nullptr;
    unsigned voiceId_ = 0;
    stage::Label* textLabel_ = nullptr;
};

}  // namespace game
