// The host app of the desktop: adverts, promotion, leaderboards and the other host calls do nothing
// but show in the trace as `host` events; the version check answers false; rating opens the store
// page in the browser.
#pragma once

#include "game/core/HostBridge.h"

namespace host {

class TraceWriter;

class DesktopHost : public game::HostBridge {
public:
    // trace may be nullptr.
    explicit DesktopHost(TraceWriter* trace) : trace_(trace) {}

    std::optional<game::HostResult> call(const game::HostMethod& method,
                                         const std::vector<game::HostArgument>& arguments) override;

private:
    TraceWriter* trace_ = nullptr;
};

}  // namespace host
