/*
 * Chooses what an idle character plays next, keeping no state of its own between calls. One draw
 * splits six ways between runs shared by all characters and the character's own, and repeated
 * table rows act as weights. The step matters only to Robin, whose pick may be a flag instead of a
 * run.
 */
#include "game/levels/morning/IntroIdle.h"

#include <algorithm>

#include "game/kit/RandomPick.h"
#include "game/levels/morning/IntroScript.h"

namespace game::intro {

namespace {

// Indexed by a draw modulo the row's length.
constexpr IdleRun kCalm[] = {{"Idle", "Idle"}, {"Idle", "Idle"}, {"Idle", "Idle"}, {"Idle_EB", "Idle"},
                             {"Idle_EB", "Idle"}};
// The first and last runs each fill two of the five rows, so each is twice as likely as the middle
// one.
constexpr IdleRun kHappy[] = {{"Happy_2", "Happy_2", "Idle"}, {"Happy_2", "Happy_2", "Idle"},
                              {"Happy", "Happy", "Idle_EB"}, {"Happy_EB", "Happy", "Idle_EB"},
                              {"Happy_EB", "Happy", "Idle_EB"}};
constexpr IdleRun kSmile = {"Smile", "Smile", "Idle"};
constexpr IdleRun kGlanceLeft = {"Left", "Idle_EB"};
constexpr IdleRun kGlanceRight = {"Right", "Idle_EB"};
constexpr IdleRun kRobinOwn[] = {{"Rendom", "Idle"}, {"Laugh", "Idle"}, {"Rendom_2", "Idle"}};
constexpr IdleRun kJackOwn[] = {{"Rendom", "Idle"}, {"Lookaround", "Idle"}, {"Left", "Idle"}, {"Rendom_2", "Idle"},
                                {"Right", "Idle"}};
// The first row fills all four places and has no closing nullptr, so a reader must also stop at
// the array's end.
constexpr IdleRun kEllenaOwn[] = {{"Left_Looking_1", "Left_Looking_2_EB", "Left_Looking_3", "Idle"},
                                  {"Rendom", "Idle"},
                                  {"Left", "Idle"}};

// In these steps John is talking, thinking or away in a handshake: Robin has nobody to whisper to.
constexpr int kRobinBusySteps[] = {6, 7, 10, 12, 18};

// Robin's secret needs a step that is not busy and an odd draw. John and both Lisa views have no
// table and get the right glance.
IdlePick ownRun(int character, int step) {
    switch (character) {
    case Robin: {
        bool busy = std::find(std::begin(kRobinBusySteps), std::end(kRobinBusySteps), step) != std::end(kRobinBusySteps);
        if (busy || (randomDraw() & 1u) == 0) return {randomPick(kRobinOwn)};
        return {.secretTelling = true};
    }
    case Jack:
        return {randomPick(kJackOwn)};
    case Ellena:
        return {randomPick(kEllenaOwn)};
    default:
        return {kGlanceRight};
    }
}

}  // namespace

// Only remainder 5 reaches ownRun(): a draw of 17 does, while 18 leaves 0 and gives a calm run.
IdlePick pickIdleAnimations(int character, int step) {
    switch (randomDraw() % 6) {
    case 0:
    case 1:
        return {randomPick(kCalm)};
    case 2:
        return {randomPick(kHappy)};
    case 3:
        return {kSmile};
    case 4:
        return {kGlanceLeft};
    default:
        return ownRun(character, step);
    }
}

}  // namespace game::intro
