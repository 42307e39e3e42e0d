// The card several scenes open with, before anything else happens: "Tap anywhere on the screen to
// continue." on a dimmed panel, with a hand that pulses from a second in. The scene's first touch
// dismisses it; the scene plays the card's voice itself, by its own rule for the id it keeps.
#pragma once

namespace stage {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace stage

namespace game {

// Where the scenes differ: the card's z in the scene, its text size, and whether the hand waits
// hidden for its first pulse.
struct StartHintStyle {
    int z = 1000;
    float textSize = 50.0f;
    bool handHiddenAtFirst = false;
};

class StartHint {
public:
    static constexpr const char* kPanel = "PopUp_Bg.png";
    static constexpr const char* kHand = "Common_Indication_Hand.png";
    static constexpr const char* kText = "Tap anywhere\non the screen\nto continue.";
    static constexpr const char* kVoice = "tap anywhere on the screen to continue.mp3";

    // A new layer on the parent at the style's z, holding the panel, the hand and the text at their
    // plain places.
    static StartHint add(stage::Node* parent, const StartHintStyle& style);

    // A second from now, on `runner` (the scene layer): stops the effect `voiceId` holds, says the
    // card's voice and keeps its id there. `voiceId` must live as long as the runner's actions.
    static void sayVoiceSoon(stage::Node* runner, unsigned& voiceId);

    // Stops the card's own actions and parks it outside the window.
    void dismiss();

    // Nodes of the scene graph.
    stage::Layer* layer = nullptr;
    stage::Sprite* panel = nullptr;
    stage::Sprite* hand = nullptr;
    stage::Label* text = nullptr;
};

}  // namespace game
