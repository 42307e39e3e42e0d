// The way out to the host app: one static method of a host class per call, named as the host
// declares it. The desktop program supplies its own; LoggingHost stands in until then.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// The host classes the game calls.
inline constexpr std::string_view kHostActivity = "HostActivity";
inline constexpr std::string_view kVantorActivity = "VantorActivity";
inline constexpr std::string_view kMediaManager = "MediaManager";
inline constexpr std::string_view kAndroidJNI = "AndroidJNI";
inline constexpr std::string_view kSurfaceView = "StageSurfaceView";

// Class, method name and the method's signature: arguments in parentheses, then the result,
// V (none), Z (bool) or F (float); "Ljava/lang/String;" is a text, "I" an int.
struct HostMethod {
    std::string_view hostClass;
    std::string_view name;
    std::string_view signature;
};

using HostArgument = std::variant<int, std::string>;
using HostResult = std::variant<std::monostate, bool, float>;

class HostBridge {
public:
    HostBridge() = default;
    virtual ~HostBridge() = default;
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Runs the method on the frame thread and returns what it answered, or nullopt when the host
    // has no such method (the caller then falls back as if nothing happened).
    virtual std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>& arguments) = 0;
};

}  // namespace game
