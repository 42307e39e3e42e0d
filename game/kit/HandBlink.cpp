/*
 * Builds one action list from an optional first step, the wait and the fades in table order, then
 * loops it; the two public overloads differ only in that first step.
 */
#include "game/kit/HandBlink.h"

#include <vector>

#include "engine/action/Actions.h"

namespace game {

namespace {

struct Fade {
    float seconds = 0.0f;
    uint8_t opacity = 0;
};
// These add up to 1.9 s, which with the 5 s wait must match kHandBlinkCycle.
constexpr Fade kBlinks[] = {{0.2f, 0}, {0.3f, 255}, {0.3f, 0}, {0.3f, 255}, {0.3f, 0}, {0.3f, 255}, {0.2f, 0}};

stage::RepeatForever* cycle(std::vector<stage::FiniteTimeAction*> steps) {
    steps.push_back(stage::DelayTime::create(kHandBlinkWait));
    for (const Fade& fade : kBlinks) steps.push_back(stage::FadeTo::create(fade.seconds, fade.opacity));
    return stage::RepeatForever::create(stage::Sequence::create(steps));
}

}  // namespace

stage::RepeatForever* handBlinkForever() { return cycle({}); }

stage::RepeatForever* handBlinkForever(const stage::Vec2& place) { return cycle({stage::Place::create(place)}); }

}  // namespace game
