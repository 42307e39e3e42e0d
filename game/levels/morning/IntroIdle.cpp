#include "game/levels/morning/IntroIdle.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/levels/morning/IntroScript.h"

namespace game::intro {

namespace {

// Indexed by a draw modulo the row's length.
constexpr IdleRun kCalm[] = {{"Idle", "Idle"}, {"Idle", "Idle"}, {"Idle", "Idle"}, {"Idle_EB", "Idle"},
                             {"Idle_EB", "Idle"}};
constexpr IdleRun kHappy[] = {{"Happy_2", "Happy_2", "Idle"}, {"Happy_2", "Happy_2", "Idle"},
                              {"Happy", "Happy", "Idle_EB"}, {"Happy_EB", "Happy", "Idle_EB"},
                              {"Happy_EB", "Happy", "Idle_EB"}};
constexpr IdleRun kSmile = {"Smile", "Smile", "Idle"};
constexpr IdleRun kGlanceLeft = {"Left", "Idle_EB"};
constexpr IdleRun kGlanceRight = {"Right", "Idle_EB"};
constexpr IdleRun kRobinOwn[] = {{"Rendom", "Idle"}, {"Laugh", "Idle"}, {"Rendom_2", "Idle"}};
constexpr IdleRun kJackOwn[] = {{"Rendom", "Idle"}, {"Lookaround", "Idle"}, {"Left", "Idle"}, {"Rendom_2", "Idle"},
                                {"Right", "Idle"}};
constexpr IdleRun kEllenaOwn[] = {{"Left_Looking_1", "Left_Looking_2_EB", "Left_Looking_3", "Idle"},
                                  {"Rendom", "Idle"},
                                  {"Left", "Idle"}};

// In these steps John is talking, thinking or away in a handshake: Robin has nobody to whisper to.
constexpr int kRobinBusySteps[] = {6, 7, 10, 12, 18};

template <std::size_t N>
const IdleRun& drawFrom(const IdleRun (&runs)[N]) {
    return runs[stage::Random::shared().next() % N];
}

IdlePick ownRun(int character, int step) {
    switch (character) {
    case Robin: {
        bool busy = std::find(std::begin(kRobinBusySteps), std::end(kRobinBusySteps), step) != std::end(kRobinBusySteps);
        if (busy || (stage::Random::shared().next() & 1u) == 0) return {drawFrom(kRobinOwn)};
        return {.secretTelling = true};
    }
    case Jack:
        return {drawFrom(kJackOwn)};
    case Ellena:
        return {drawFrom(kEllenaOwn)};
    default:
        return {kGlanceRight};
    }
}

}  // namespace

IdlePick pickIdleAnimations(int character, int step) {
    switch (stage::Random::shared().next() % 6) {
    case 0:
    case 1:
        return {drawFrom(kCalm)};
    case 2:
        return {drawFrom(kHappy)};
    case 3:
        return {kSmile};
    case 4:
        return {kGlanceLeft};
    default:
        return ownRun(character, step);
    }
}

}  // namespace game::intro
