// The layer that shows the player what to do: a hand that drags or blinks, a hand that taps, a
// shrinking ring and a bouncing arrow. Every sprite starts parked outside the window; each call
// places one sprite and gives it a fresh action (the latest call on a sprite wins); HideHint parks
// them all again.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace stage {
class FiniteTimeAction;
class Repeat;
class Scene;
class Sprite;
}  // namespace stage

namespace game {

// The tap hand's pulse, which other hands share: shrinks to 0.8 × avg and back, with the waits given
// (none when 0), for the life of the node.
stage::Repeat* tapPulse(float avg, float afterShrink, float afterGrow);

class HintAnimation : public stage::Layer {
public:
    static HintAnimation* create();
    // A scene holding a new one; nothing calls it.
    static stage::Scene* scene();

    bool init() override;

    // Repeat counts are taken as unsigned 32-bit: -1 is 4294967295 and runs for the life of the
    // node. Move times are whole seconds.
    //
    // The hand slides from (x1, y1) to (x2, y2) (both shifted right by 50·kx so its fingertip runs
    // along the path), vanishes, shows again at the start 0.2 s later, `repeat` times; then parks.
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat, int moveSeconds);
    // The hand slides there and back `repeat` times and stays where it ends.
    void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat, int moveSeconds);
    // The tap hand pulses at the point for the life of the scene.
    void ShowTapHintHand(const stage::Vec2& position, float rotation, float delay);
    void ShowTapHintArrow(const stage::Vec2& position, float rotation, float delay);
    // The hand blinks `times` times and stays transparent where it is.
    void BlinkHint(const stage::Vec2& position, int times);
    void BlinkHint(const stage::Vec2& position, float delay, int times);
    // The arrow bounces 15 points away and back along one of eight directions (0 down, 1 up,
    // 2 right, 3 left, 4 down-left, 5 up-right, 6 down-right, 7 up-left; others stay put).
    void ShowArrowHint(const stage::Vec2& position, float rotation, float delay, int direction);
    void HideArrowHint();
    void RoundHint(const stage::Vec2& position, float delay);
    void RoundHint_small(const stage::Vec2& position, float delay);
    void HideRoundHint();
    void HideHint();
    void setScalingEffect(stage::Node* node);
    void StopScalingEffect(stage::Node* node);

    stage::Sprite* getHand() const { return hand_; }
    stage::Sprite* getRing() const { return ring_; }
    stage::Sprite* getTapHand() const { return tapHand_; }
    stage::Sprite* getArrow() const { return arrow_; }

private:
    void tapHint(stage::Sprite* sprite, const stage::Vec2& anchor, const stage::Vec2& position, float rotation,
                 float delay, stage::FiniteTimeAction* pulse);
    void ringHint(const stage::Vec2& position, float delay, float large, float small);

    // Children of the layer, kept by the tree.
    stage::Sprite* hand_ = nullptr;
    stage::Sprite* ring_ = nullptr;
    stage::Sprite* tapHand_ = nullptr;
    stage::Sprite* arrow_ = nullptr;
    int rotation_ = 0;  // nothing sets it
};

}  // namespace game
