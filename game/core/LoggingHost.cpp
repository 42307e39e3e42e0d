/*
 * Answers a host call without a host: the call is spelled out as text, logged, and answered from
 * its signature alone.
 */
#include "game/core/LoggingHost.h"

#include "engine/base/Log.h"

namespace game {

std::optional<HostResult> LoggingHost::call(const HostMethod& method, const std::vector<HostArgument>& arguments) {
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands.
    stage::Log::info("host", "%s", describe(method, arguments).c_str());
    return neutralResult(method.signature);
}

std::string LoggingHost::describe(const HostMethod& method, const std::vector<HostArgument>& arguments) {
    std::string text;
    text.append(method.hostClass).append(".").append(method.name).append("(");
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ", ";
        if (const int* number = std::get_if<int>(&arguments[i]))
            text += std::to_string(*number);
        else
            text.append("\"").append(std::get<std::string>(arguments[i])).append("\"");
    }
    text += ")";
    return text;
}

HostResult LoggingHost::neutralResult(std::string_view signature) {
    // The result type follows the last closing parenthesis: "(I)Z" leaves "Z" and gives false,
    // "()V" leaves "V" and gives monostate, as does a signature without one.
    size_t close = signature.rfind(')');
    std::string_view result = close == std::string_view::npos ? std::string_view{} : signature.substr(close + 1);
    if (result == "Z") return false;
    if (result == "F") return 0.0f;
    return std::monostate{};
}

}  // namespace game
