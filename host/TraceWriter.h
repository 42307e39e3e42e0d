// The program's trace: JSON Lines, one event per line, each with the game time `t` and its kind `ev`.
// A write that fails (a full disk) closes it and is kept as the run's error.
#pragma once

#include <atomic>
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

    // Whether a line could not be written; what went wrong, naming the file.
    bool failed() const { return failed_; }
    std::string failure() const;

private:
    void writeFailed(int code);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::atomic<bool> failed_ = false;
    std::string failure_;
    double time_ = 0.0;
    mutable std::mutex mutex_;
};

}  // namespace host
