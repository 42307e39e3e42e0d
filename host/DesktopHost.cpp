#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "game/core/LoggingHost.h"
#include "game/core/WebAddresses.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

nlohmann::json argumentList(const std::vector<game::HostArgument>& arguments) {
    nlohmann::json list = nlohmann::json::array();
    for (const game::HostArgument& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) list.push_back(*number);
        else list.push_back(std::get<std::string>(argument));
    }
    return list;
}

}  // namespace

std::optional<game::HostResult> DesktopHost::call(const game::HostMethod& method,
                                                  const std::vector<game::HostArgument>& arguments) {
    // Every scene calls the host several times as it opens: the trace keeps them, stderr does not.
    stage::Log::debug("host", "%s", game::LoggingHost::describe(method, arguments).c_str());
    if (trace_) {
        std::string call = std::string(method.hostClass) + "." + std::string(method.name);
        trace_->event("host", {{"call", call}, {"args", argumentList(arguments)}});
    }
    // The phone's host sends the player to the store to rate the game; here the browser does.
    if (method.hostClass == game::kAndroidJNI && method.name == "rateThisApp")
        stage::Application::openURL(std::string(game::web::kStorePage));
    return game::LoggingHost::neutralResult(method.signature);
}

}  // namespace host
