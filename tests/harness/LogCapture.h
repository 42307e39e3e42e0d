// Collects the log lines written while it lives (all tags, or one), and keeps them off stderr.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace stage::test {

class LogCapture {
public:
    // Every line, kept as "tag: text".
    LogCapture() : LogCapture(std::string(), false) {}
    // Only the lines of one tag, kept as their text.
    explicit LogCapture(std::string tag) : LogCapture(std::move(tag), true) {}
    ~LogCapture() {
        Log::removeSink(id_);
        Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::size_t count() const { return lines().size(); }
    std::size_t count(std::string_view fragment) const {
        std::size_t n = 0;
        for (const std::string& line : lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
    bool has(std::string_view fragment) const { return count(fragment) > 0; }
    // True when some line contains every one of the fragments.
    bool has(std::initializer_list<std::string_view> fragments) const {
        for (const std::string& line : lines()) {
            bool all = true;
            for (std::string_view f : fragments) all = all && line.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string joined() const {
        std::string out;
        for (const std::string& line : lines()) out += line + "\n";
        return out;
    }

private:
    LogCapture(std::string tag, bool filtered) : tag_(std::move(tag)), filtered_(filtered) {
        Log::setEchoToStderr(false);
        Log::resetMissing();
        id_ = Log::addSink([this](LogLevel, const std::string& lineTag, const std::string& text) {
            std::lock_guard lock(mutex_);
            if (!filtered_) lines_.push_back(lineTag + ": " + text);
            else if (lineTag == tag_) lines_.push_back(text);
        });
    }

    std::string tag_;
    bool filtered_ = false;
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace stage::test
