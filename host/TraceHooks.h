// Connects the engine's observers to the trace for the life of the object: scene changes, the game's
// layers and overlays joining the running scene, audio calls, web addresses, log lines and missing
// assets. Touches and host calls are written where they happen (TouchInput, DesktopHost).
#pragma once

#include <string>

namespace stage {
class Node;
}

namespace host {

class TraceWriter;

class TraceHooks {
public:
    explicit TraceHooks(TraceWriter& trace);
    ~TraceHooks();
    TraceHooks(const TraceHooks&) = delete;
    TraceHooks& operator=(const TraceHooks&) = delete;

    // Whether an added node is one of the game's own layers or overlays: not an engine class and
    // not a picture or a text.
    static bool isGameContainer(const stage::Node& node);
    // Whether the node stands in the scene on screen (during a transition: the incoming one).
    static bool isUnderRunningScene(const stage::Node& node);

private:
    TraceWriter& trace_;
    int logSink_ = 0;
    int missingSink_ = 0;
};

}  // namespace host
