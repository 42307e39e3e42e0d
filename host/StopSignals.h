// SIGINT and SIGTERM ask a run to stop at its next frame rather than die mid-frame: the trace ends
// on a whole line and closes, and no settings write is cut short. A second signal kills at once.
#pragma once

namespace host {

class StopSignals {
public:
    // Installs the handlers for the life of the object (one at a time) and forgets earlier signals.
    StopSignals();
    // Puts back what was installed before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    static int received();
};

}  // namespace host
