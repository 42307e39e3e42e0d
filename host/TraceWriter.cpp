#include "host/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace host {

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path, std::string& error) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write trace \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TraceWriter::setTime(double seconds) {
    std::lock_guard lock(mutex_);
    time_ = seconds;
}

void TraceWriter::event(const std::string& kind, const nlohmann::json& fields) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    nlohmann::json line = nlohmann::json::object();
    // Millisecond resolution keeps the trace readable and stable across runs.
    line["t"] = std::round(time_ * 1000.0) / 1000.0;
    line["ev"] = kind;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Replace invalid UTF-8 in names rather than failing the whole run.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

void TraceWriter::close() {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace host
