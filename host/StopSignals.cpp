#include "host/StopSignals.h"

#include <SDL.h>
#include <signal.h>

#include <cstddef>
#include <iterator>

#include "host/RunLoops.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

volatile sig_atomic_t receivedSignal = 0;
struct sigaction previous[std::size(kStopSignals)];

void onStopSignal(int signal) { receivedSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    // SDL would turn these signals into a quit event, which ends a window run as if it were closed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls let a settings write finish; the reset lets a second signal kill.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
}

int StopSignals::received() { return receivedSignal; }

bool runShouldStop(const RunContext& run) { return StopSignals::received() != 0 || (run.trace && run.trace->failed()); }

}  // namespace host
