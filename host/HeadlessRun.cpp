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

}  // namespace

void runHeadless(RunContext& run) {
    const Options& options = run.options;
    std::optional<double> limit = options.until;
    if (!limit && !run.player) {
        std::fprintf(stderr, "lisa-john: no --until and no --replay: stopping after %g game seconds\n",
                     kDefaultHeadlessSeconds);
        limit = kDefaultHeadlessSeconds;
    }
    stage::Director* director = stage::Director::getInstance();
    bool replayDone = false;
    while (!director->hasEnded() && !(limit && reached(run.driver.now(), *limit)) && !runShouldStop(run)) {
        run.driver.frame(kHeadlessFrame);
        if (!run.player) continue;
        if (run.player->failed()) return;
        // Without --until the run ends one frame after the replay, so its last input is seen.
        if (!options.until && run.player->finished()) {
            if (replayDone) return;
            replayDone = true;
        }
    }
    if (run.player && !run.player->finished() && !run.player->failed())
        std::fprintf(stderr, "lisa-john: the run ended with the replay at %s\n", run.player->position().c_str());
}

}  // namespace host
