// Collects the log lines written while it lives and keeps them off stderr.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace stage::testing {

class LogCapture {
public:
    LogCapture() {
        Log::resetMissing();
        Log::setEchoToStderr(false);
        sink_ = Log::addSink([this](LogLevel, const std::string& tag, const std::string& text) {
            lines_.push_back(tag + ": " + text);
        });
    }
    ~LogCapture() {
        Log::removeSink(sink_);
        Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line contains every one of the fragments.
    bool has(std::initializer_list<std::string> fragments) const {
        for (const std::string& line : lines_) {
            bool all = true;
            for (const std::string& f : fragments) all = all && line.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string joined() const {
        std::string out;
        for (const std::string& line : lines_) out += line + "\n";
        return out;
    }

private:
    std::vector<std::string> lines_;
    int sink_ = 0;
};

}  // namespace stage::testing
