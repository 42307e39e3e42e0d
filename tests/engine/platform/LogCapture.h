// Collects the log lines of one tag while it lives, and keeps them off stderr.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace stage::test {

class LogCapture {
public:
    // The sink captures this, which is why copying is deleted. The mutex and the list already
    // exist when the constructor body runs, so a line may arrive as soon as the sink is added.
    explicit LogCapture(std::string tag) : tag_(std::move(tag)) {
        Log::setEchoToStderr(false);
        Log::resetMissing();
        id_ = Log::addSink([this](LogLevel, const std::string& lineTag, const std::string& text) {
            std::lock_guard lock(mutex_);
            if (lineTag == tag_) lines_.push_back(text);
        });
    }
    ~LogCapture() {
        // Unregisters before the members it writes to are destroyed.
        Log::removeSink(id_);
        Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Counts a copy taken under the lock.
    size_t count() const { return lines().size(); }

private:
    std::string tag_;
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace stage::test
