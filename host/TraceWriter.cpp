#include "host/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace host {

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path, std::string& error) {
    close();
    std::lock_guard lock(mutex_);
    path_ = path;
    failed_ = false;
    failure_.clear();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write trace \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string TraceWriter::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

// The first failure is the one worth telling; nothing more is written after it.
void TraceWriter::writeFailed(int code) {
    if (!failed_) failure_ = "cannot write trace \"" + path_ + "\": " + std::strerror(code);
    failed_ = true;
    if (file_) std::fclose(file_);
    file_ = nullptr;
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
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
        writeFailed(errno ? errno : EIO);
}

void TraceWriter::close() {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    errno = 0;
    int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) writeFailed(errno ? errno : EIO);
}

}  // namespace host
