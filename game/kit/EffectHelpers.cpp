/*
 * Builds short scale and move actions and leaves them running on the caller's node. The scale
 * effects share pulse for their way out and back, and tagged marks the actions so that they can be
 * found later. Some effects work from the node's present scale and others from the window's fit,
 * which decides whether starting one in mid-animation changes the size the node ends on.
 */
#include "game/kit/EffectHelpers.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "game/core/ScreenFit.h"

namespace game {

namespace {

constexpr float kPulseStep = 0.5f;
constexpr float kOnceStep = 0.2f;
// Added to the scale, not multiplied: a node at 0.5 grows to 0.6, one at 1.0 to 1.1.
constexpr float kPulseGrowth = 0.1f;
// Where a tool that flew back is left, outside every window.
constexpr stage::Vec2 kToolPark{200000.0f, 200000.0f};

// Out to (x, y) and back to (backX, backY), one step each.
stage::Sequence* pulse(float step, float x, float y, float backX, float backY) {
    return stage::Sequence::create(stage::ScaleTo::create(step, x, y), stage::ScaleTo::create(step, backX, backY));
}

// Hands back the same pointer with its own type, so tagging fits inside a create or runAction
// call.
template <class A>
A* tagged(A* action, int tag) {
    action->setTag(tag);
    return action;
}

// Counts one-shot effects too, as they carry the same tag: an endless pulse asked for during a dip
// is not started.
bool pulsing(const stage::Node* node) { return node->getNumberOfRunningActionsByTag(kPulseTag) > 0; }

}  // namespace

void TapEffect(stage::Node* node) {
    if (!node) return;
    float avg = currentFit().avg;
    // The targets are absolute, so repeated taps can't add up: with avg 0.8 the node goes to 0.88
    // and ends on 0.8.
    stage::Sequence* grow = pulse(0.2f, avg * 1.1f, avg * 1.1f, avg, avg);
    grow->setTag(kTapEffectTag);
    node->runAction(tagged(stage::EaseBackOut::create(grow), kTapEffectTag));
}

void ScaleInOutEffect(stage::Node* node) {
    if (!node || pulsing(node)) return;
    // Read before the action starts, because this is the scale each round returns to.
    float sx = node->getScaleX(), sy = node->getScaleY();
    stage::Sequence* once = pulse(kPulseStep, sx + kPulseGrowth, sy + kPulseGrowth, sx, sy);
    node->runAction(tagged(stage::RepeatForever::create(once), kPulseTag));
}

void ScaleInOutEffect(stage::Node* node, float delay) {
    if (!node || pulsing(node)) return;
    float sx = node->getScaleX(), sy = node->getScaleY();
    stage::Sequence* once = pulse(kPulseStep, sx + kPulseGrowth, sy + kPulseGrowth, sx, sy);
    once->setTag(kPulseTag);
    // The wait sits inside the repeated sequence, so a delay of 2 s gives a round of 3 s.
    stage::Sequence* waitThenPulse = stage::Sequence::create(stage::DelayTime::create(delay), once);
    node->runAction(tagged(stage::RepeatForever::create(waitThenPulse), kPulseTag));
}

void ScaleInOutEffectOnce(stage::Node* node) {
    if (!node) return;
    // No check for a running pulse here: called in the middle of one, this takes the passing scale
    // as the size to return to.
    float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(tagged(pulse(kOnceStep, sx - kPulseGrowth, sy - kPulseGrowth, sx, sy), kPulseTag));
}

void ScaleInOutEffect1(stage::Node* node) {
    if (!node) return;
    ScreenFit fit = currentFit();
    stage::Sequence* once = pulse(kPulseStep, fit.kx * 1.1f, fit.ky * 1.1f, fit.kx, fit.ky);
    node->runAction(tagged(stage::RepeatForever::create(once), kPulseTag));
}

void ScaleInOutEffectOnce1(stage::Node* node) {
    if (!node) return;
    ScreenFit fit = currentFit();
    node->runAction(tagged(pulse(kOnceStep, fit.kx * 1.1f, fit.ky * 1.1f, fit.kx, fit.ky), kPulseTag));
}

void MoveToPositionEffect(stage::Node* node, const stage::Vec2& point, float delay) {
    if (!node) return;
    auto* move = tagged(stage::EaseBackOut::create(stage::MoveTo::create(1.0f, point)), kMoveEffectTag);
    node->runAction(tagged(stage::Sequence::create(stage::DelayTime::create(delay), move), kMoveEffectTag));
}

void ToolBackToPositionEffect(stage::Node* tool, stage::Node* resting, const stage::Vec2& point, float delay) {
    if (tool) {
        auto* move = tagged(stage::EaseSineOut::create(stage::MoveTo::create(1.0f, point)), kMoveEffectTag);
        tool->runAction(tagged(
            stage::Sequence::create(stage::DelayTime::create(delay), move, stage::Place::create(kToolPark)),
            kMoveEffectTag));
    }
    // A separate action, since a sequence acts on one node. The 1.0f must equal the tool's move
    // time: with a delay of 0.5 the tool is parked and the picture shown at 1.5 s.
    if (resting)
        resting->runAction(stage::Sequence::create(stage::DelayTime::create(delay + 1.0f), stage::Show::create()));
}

}  // namespace game
