// The card a dialogue scene opens with until its first touch: a see-through backdrop, a hand that
// shows after a second and pulses for the life of the scene, and "Tap anywhere on the screen to
// continue." on a layer of its own. The scene speaks the card's voice its own way.
#pragma once

namespace stage {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace stage

namespace game {

struct StartHint {
    static constexpr const char* kPanel = "PopUp_Bg.png";
    static constexpr const char* kHand = "Common_Indication_Hand.png";
    static constexpr const char* kVoice = "tap anywhere on the screen to continue.mp3";

    // A new card on the parent at z.
    static StartHint add(stage::Node* parent, int z);
    // Stops the card's actions and parks it outside the window.
    void hide();

    // Nodes of the scene graph.
    stage::Layer* layer = nullptr;
    stage::Sprite* panel = nullptr;
    stage::Sprite* hand = nullptr;
    stage::Label* text = nullptr;
};

}  // namespace game
