// The host used until the program brings its own: every call is a log line under the tag "host",
// void methods exist, the bool ones answer false and the float ones 0.
#pragma once

#include "game/core/HostBridge.h"

namespace game {

class LoggingHost : public HostBridge {
public:
    std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>& arguments) override;

    // "HostActivity.submitScore(\"board\", 10)": the log's and the trace's spelling of a call.
    static std::string describe(const HostMethod& method, const std::vector<HostArgument>& arguments);
    // The "nothing happened" answer of the method's result type.
    static HostResult neutralResult(std::string_view signature);
};

}  // namespace game
