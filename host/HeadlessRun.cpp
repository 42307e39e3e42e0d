#include <chrono>
#include <cstdio>

#include "engine/runtime/Director.h"
#include "host/CommandLine.h"
#include "host/FrameDriver.h"
#include "host/ReplayPlayer.h"
#include "host/RunLoops.h"

namespace host {

namespace {

// Game time is a sum of float frame times: a limit counts as reached half a frame early.
bool reached(double now, double limit) { return now + kHeadlessFrame / 2.0 >= limit; }

// Testers compare runs by it; the replay report reads the game seconds from it.
void sayPace(double gameSeconds, std::chrono::steady_clock::time_point since) {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    std::fprintf(stderr, "lisa-john: %.2f game seconds in %.2f s (%.1fx real time)\n", gameSeconds, wall,
                 wall > 0.0 ? gameSeconds / wall : 0.0);
}

// Frames until the limit, the game's end, or one frame after the replay when there is no limit.
void playFrames(RunContext& run, std::optional<double> limit) {
    stage::Director* director = stage::Director::getInstance();
    bool replayDone = false;
    while (!director->hasEnded() && !(limit && reached(run.driver.now(), *limit)) && !runShouldStop(run)) {
        bool last = replayDone || (limit && reached(run.driver.now() + kHeadlessFrame, *limit));
        run.driver.frame(kHeadlessFrame, last);
        if (!run.player) continue;
        if (run.player->failed()) return;
        // Without --until the run ends one frame after the replay, so its last input is seen.
        if (!run.options.until && run.player->finished()) {
            if (replayDone) return;
            replayDone = true;
        }
    }
}

}  // namespace

void runHeadless(RunContext& run) {
    std::optional<double> limit = run.options.until;
    if (!limit && !run.player) {
        std::fprintf(stderr, "lisa-john: no --until and no --replay: stopping after %g game seconds\n",
                     kDefaultHeadlessSeconds);
        limit = kDefaultHeadlessSeconds;
    }
    auto start = std::chrono::steady_clock::now();
    playFrames(run, limit);
    sayPace(run.driver.now(), start);
    if (run.player && !run.player->finished() && !run.player->failed())
        std::fprintf(stderr, "lisa-john: the run ended with the replay at %s\n", run.player->position().c_str());
}

}  // namespace host
