// The program's trace: JSON Lines, one event per line, each with the game time `t` and its kind `ev`.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class TraceWriter {
public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Opens (truncates) the file; false with a message when it cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // Game seconds for the `t` field of the events that follow; the frame loop sets it each frame.
    void setTime(double seconds);

    // Writes {"t": ..., "ev": kind, ...fields}; safe from any thread. A closed trace ignores it.
    void event(const std::string& kind, const nlohmann::json& fields = nlohmann::json::object());
    void close();

private:
    std::FILE* file_ = nullptr;
    double time_ = 0.0;
    std::mutex mutex_;
};

}  // namespace host
