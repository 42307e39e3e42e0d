/*
 * Shows each hint by stopping whatever its sprite runs, setting the sprite up and handing it new
 * actions, with sizes read from the screen fit at the time of the call. One hand serves both the
 * drags and the blinks, so starting one ends the other, while ring, tap hand and arrow can run
 * beside it. Opacity, visibility, scale and anchor stay on the sprites between calls. The sprites
 * exist only after init has succeeded, and the hints do not test them for null.
 */
#include "game/kit/HintAnimation.h"

#include <iterator>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/core/ScreenFit.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SceneWith.h"

namespace game {

namespace {

constexpr stage::Vec2 kStartPark{1000000.0f, 1000000.0f};
constexpr stage::Vec2 kPark{10000.0f, 10000.0f};
constexpr stage::Vec2 kFarPark{10000.0f, 100000.0f};
constexpr int kRingZ = 100000;
constexpr float kFingertipShift = 50.0f;

// Where the arrow bounces to, by direction.
constexpr stage::Vec2 kArrowOffsets[] = {
    {0.0f, -15.0f}, {0.0f, 15.0f}, {15.0f, 0.0f}, {-15.0f, 0.0f},
    {-15.0f, -15.0f}, {15.0f, 15.0f}, {15.0f, -15.0f}, {-15.0f, 15.0f},
};

// The range test keeps an unknown direction from reading outside the table; the zero vector makes
// both ends of the bounce the same point.
stage::Vec2 arrowOffset(int direction) {
    constexpr int count = static_cast<int>(std::size(kArrowOffsets));
    return direction >= 0 && direction < count ? kArrowOffsets[direction] : stage::Vec2{};
}

stage::Repeat* repeated(stage::FiniteTimeAction* action, int times) {
    return stage::Repeat::create(action, static_cast<unsigned>(times));
}

// A Repeat is a finite action, so it can be the last step of a sequence, which is how the tap
// hints and the arrow start looping after a delay.
stage::Repeat* forever(stage::FiniteTimeAction* action) { return stage::Repeat::create(action, stage::kRepeatForever); }

// The actions stop first, since a move still running would pull the sprite away again on its next
// step.
void stopAt(stage::Sprite* sprite, const stage::Vec2& where) {
    sprite->stopAllActions();
    sprite->setPosition(where);
}

}  // namespace

// With avg 1, waits of 0.1 and 0.3 give a beat of 1 s: 0.3 s down to 0.8, 0.1 s held, 0.3 s back
// to 1, 0.3 s held.
stage::Repeat* tapPulse(float avg, float afterShrink, float afterGrow) {
    return forever(stage::Sequence::create(stage::ScaleTo::create(0.3f, avg * 0.8f),
                                           afterShrink > 0.0f ? stage::DelayTime::create(afterShrink) : nullptr,
                                           stage::ScaleTo::create(0.3f, avg),
                                           afterGrow > 0.0f ? stage::DelayTime::create(afterGrow) : nullptr));
}

HintAnimation* HintAnimation::create() { return stage::createAutoreleased<HintAnimation>(); }

stage::Scene* HintAnimation::scene() { return sceneWith<HintAnimation>(); }

bool HintAnimation::init() {
    if (!stage::Layer::init()) return false;
    float avg = currentFit().avg;

    hand_ = stage::Sprite::create("Common_Indication_Hand.png");
    ring_ = stage::Sprite::create("Common_Indication_Round.png");
    if (!hand_ || !ring_) return false;
    hand_->setScale(avg);
    hand_->setAnchorPoint({0.3f, 1.0f});
    hand_->setPosition(kStartPark);
    addChild(hand_, 0);
    // The hand is transparent as well as parked because the drags put it in place before their
    // delay is over; their fade-in then reveals it.
    hand_->setOpacity(0);

    ring_->setScale(avg);
    ring_->setPosition(kStartPark);
    addChild(ring_, 0);
    ring_->setOpacity(0);

    tapHand_ = stage::Sprite::createWithTexture(hand_->getTexture());
    if (!tapHand_) return false;
    tapHand_->setAnchorPoint({0.0f, 1.0f});
    tapHand_->setScale(avg);
    addChild(tapHand_, 0);
    tapHand_->setVisible(false);

    arrow_ = createSprite(this, "Common_ArrowIndication.png", kPark, 20);
    return arrow_ != nullptr;
}

// With moveSeconds 2 and repeat 3 each pass lasts about 2.2 s, so the hand parks some 6.6 s after
// the delay. The jump back to the start comes between Hide and Show, which keeps the return out of
// sight.
void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                                        int moveSeconds) {
    float shift = kFingertipShift * currentFit().kx;
    stage::Vec2 from{x1 + shift, y1}, to{x2 + shift, y2};
    stopAt(hand_, from);
    hand_->setRotation(static_cast<float>(rotation_));
    stage::Sequence* pass = stage::Sequence::create(
        stage::MoveTo::create(static_cast<float>(moveSeconds), to), stage::Hide::create(),
        stage::MoveTo::create(0.0f, from), stage::DelayTime::create(0.2f), stage::Show::create());
    hand_->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::FadeIn::create(0.0f),
                                             repeated(pass, repeat), stage::Place::create(kPark)));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                                        int moveSeconds) {
    stage::Vec2 from{x1, y1}, to{x2, y2};
    float seconds = static_cast<float>(moveSeconds);
    hand_->stopAllActions();
    hand_->setRotation(static_cast<float>(rotation_));
    // Undoes the Hide of a one-way pass that was stopped before its Show.
    hand_->setVisible(true);
    hand_->setPosition(from);
    stage::Sequence* pass = stage::Sequence::create(stage::MoveTo::create(seconds, to), stage::MoveTo::create(seconds, from));
    hand_->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::FadeIn::create(0.0f),
                                             repeated(pass, repeat)));
}

void HintAnimation::ShowTapHintHand(const stage::Vec2& position, float rotation, float delay) {
    tapHint(tapHand_, {0.0f, 1.0f}, position, rotation, delay, tapPulse(currentFit().avg, 0.1f, 0.3f));
}

void HintAnimation::ShowTapHintArrow(const stage::Vec2& position, float rotation, float delay) {
    tapHint(arrow_, {0.5f, 1.0f}, position, rotation, delay, tapPulse(currentFit().avg, 0.0f, 0.0f));
}

void HintAnimation::tapHint(stage::Sprite* sprite, const stage::Vec2& anchor, const stage::Vec2& position,
                            float rotation, float delay, stage::FiniteTimeAction* pulse) {
    // The old actions stop before the sprite is hidden, so a Show still waiting from an earlier
    // call cannot bring it back too soon.
    sprite->stopAllActions();
    sprite->setVisible(false);
    sprite->setAnchorPoint(anchor);
    sprite->setRotation(rotation);
    sprite->setPosition(position);
    sprite->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::Show::create(), pulse));
}

void HintAnimation::BlinkHint(const stage::Vec2& position, int times) {
    hand_->stopAllActions();
    hand_->setRotation(static_cast<float>(rotation_));
    hand_->setVisible(true);
    hand_->setPosition(position);
    // One blink takes 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s, so three take 4.5 s.
    hand_->runAction(repeated(stage::Sequence::create(stage::FadeIn::create(0.5f), stage::DelayTime::create(0.5f),
                                                      stage::FadeOut::create(0.3f), stage::DelayTime::create(0.2f)),
                              times));
}

void HintAnimation::BlinkHint(const stage::Vec2& position, float delay, int times) {
    // Scale 0 keeps the hand unseen through the delay even when an earlier drag left it opaque;
    // the instant ScaleTo after the delay gives it a size again.
    hand_->setScale(0.0f);
    hand_->stopAllActions();
    hand_->setRotation(static_cast<float>(rotation_));
    hand_->setVisible(true);
    hand_->setPosition(position);
    ScreenFit fit = currentFit();
    stage::Sequence* blink = stage::Sequence::create(stage::FadeIn::create(0.3f), stage::DelayTime::create(0.5f),
                                                     stage::FadeOut::create(0.2f), stage::DelayTime::create(0.2f));
    hand_->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::ScaleTo::create(0.0f, fit.kx, fit.ky),
                                             repeated(blink, times)));
}

void HintAnimation::ShowArrowHint(const stage::Vec2& position, float rotation, float delay, int direction) {
    arrow_->stopAllActions();
    arrow_->setRotation(rotation);
    // For position (100, 200) and direction 2 the far end is (115, 200), and one bounce there and
    // back takes 1 s.
    stage::Vec2 away = position + arrowOffset(direction);
    stage::Sequence* bounce =
        stage::Sequence::create(stage::MoveTo::create(0.5f, away), stage::MoveTo::create(0.5f, position));
    arrow_->runAction(
        stage::Sequence::create(stage::DelayTime::create(delay), stage::Place::create(position), forever(bounce)));
}

void HintAnimation::HideArrowHint() { stopAt(arrow_, kPark); }

void HintAnimation::RoundHint(const stage::Vec2& position, float delay) { ringHint(position, delay, 0.8f, 0.3f); }

void HintAnimation::RoundHint_small(const stage::Vec2& position, float delay) {
    ringHint(position, delay, 0.4f, 0.1f);
}

// Two actions run side by side: one makes the ring opaque once the delay is over, the other starts
// pulsing at once. The delay is also the pause at both ends of the pulse, so a delay of 1 makes a
// cycle of 0.5 + 1 + 0.5 + 1 = 3 s.
void HintAnimation::ringHint(const stage::Vec2& position, float delay, float large, float small) {
    float avg = currentFit().avg;
    ring_->setScale(avg);
    ring_->stopAllActions();
    ring_->setLocalZOrder(kRingZ);
    ring_->runAction(stage::Sequence::create(stage::DelayTime::create(delay), stage::FadeTo::create(0.01f, 255),
                                             stage::ScaleTo::create(0.0f, avg * large)));
    ring_->setRotation(0.0f);
    ring_->setVisible(true);
    ring_->setPosition(position);
    ring_->runAction(forever(stage::Sequence::create(stage::ScaleTo::create(0.5f, avg * small), stage::DelayTime::create(delay),
                                                     stage::ScaleTo::create(0.5f, avg * large),
                                                     stage::DelayTime::create(delay))));
}

void HintAnimation::HideRoundHint() {
    stopAt(ring_, kFarPark);
    ring_->setOpacity(0);
}

void HintAnimation::HideHint() {
    stopAt(hand_, kFarPark);
    hand_->setOpacity(0);
    stopAt(ring_, kFarPark);
    ring_->setOpacity(0);
    stopAt(arrow_, kPark);
    // ShowTapHintArrow moves the anchor to the top edge, and ShowArrowHint sets none of its own,
    // so the centre is restored here.
    arrow_->setAnchorPoint({0.5f, 0.5f});
    stopAt(tapHand_, kPark);
}

// This ends every action on the node, not just an earlier pulse, and takes avg as its resting
// scale; a node that had another scale does not get it back.
void HintAnimation::setScalingEffect(stage::Node* node) {
    if (!node) return;
    float avg = currentFit().avg;
    node->stopAllActions();
    node->setScale(avg);
    node->runAction(forever(stage::Sequence::create(stage::ScaleTo::create(0.3f, avg * 1.1f), stage::ScaleTo::create(0.3f, avg))));
}

void HintAnimation::StopScalingEffect(stage::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(currentFit().avg);
}

}  // namespace game
