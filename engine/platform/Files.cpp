/*
 * Turns asset names into paths and reads the files behind them, and picks and creates the folder
 * for saved data. The read methods that take a name go through fullPath, which tries the search
 * paths in order, and then through readUpTo, which does the actual reading. One mutex guards the
 * search paths, the cache of existence answers and the writable path; it is released before file
 * contents are read.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/Log.h"

namespace stage {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreachable path false instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

std::string programName() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.filename().empty()) return "stage";
    return exe.filename().string();
}

// The result is nullopt on failure, but an empty vector for an empty file or a limit of 0.
std::optional<std::vector<uint8_t>> readUpTo(const std::string& path, std::size_t limit) {
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char chunk[16384];
    // istream::read reports read errors through the stream state instead of throwing.
    while (bytes.size() < limit) {
        // The last chunk is cut to fit: a limit of 20000 reads 16384 bytes, then 3616.
        std::size_t want = std::min(sizeof chunk, limit - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        // A short read at the end of the file sets the fail state yet still delivers bytes, so
        // they are appended before the state is tested.
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (!in) break;
    }
    // Reaching the end also stops the loop; only the bad state marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

void createDirectory(const std::string& dir) {
    std::error_code error;
    fs::create_directories(fs::path(dir), error);
    if (error) Log::warning("files", "cannot create directory \"%s\": %s", dir.c_str(), error.message().c_str());
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setSearchPaths(std::vector<std::string> dirs) {
    std::lock_guard lock(mutex_);
    searchPaths_ = std::move(dirs);
    existsCache_.clear();
}

void Files::addSearchPath(const std::string& dir) {
    std::lock_guard lock(mutex_);
    searchPaths_.push_back(dir);
    existsCache_.clear();
}

std::vector<std::string> Files::searchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

// The caller must hold mutex_, which is not recursive.
std::string Files::resolveLocked(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/' || searchPaths_.empty()) return isRegularFile(name) ? name : std::string();
    for (const std::string& dir : searchPaths_) {
        // "art" and "art/" both give "art/x.png"; an empty entry stands for the current directory.
        std::string candidate = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

std::string Files::fullPath(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return resolveLocked(name);
}

bool Files::exists(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto found = existsCache_.find(name);
    if (found != existsCache_.end()) return found->second;
    bool present = !resolveLocked(name).empty();
    // Misses are cached too, so a file created later stays absent here until the cache is cleared.
    existsCache_.emplace(name, present);
    return present;
}

void Files::purgeCache() {
    std::lock_guard lock(mutex_);
    existsCache_.clear();
}

std::optional<std::vector<uint8_t>> Files::readFile(const std::string& path) {
    return readUpTo(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    return readFile(path);
}

std::optional<std::vector<uint8_t>> Files::readPrefix(const std::string& name, std::size_t maxBytes) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    return readUpTo(path, maxBytes);
}

std::optional<std::string> Files::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string Files::writablePath() {
    std::lock_guard lock(mutex_);
    // The default is worked out on first need, so an earlier setWritablePath wins.
    if (writablePath_.empty()) writablePath_ = dataDirectoryFor(programName());
    // Repeated on every call, which brings back a folder deleted while the program runs.
    createDirectory(writablePath_);
    return writablePath_;
}

std::string Files::dataDirectoryFor(const std::string& programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return (fs::path(dataHome) / programName).string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / programName).string();
    return (fs::temp_directory_path() / programName).string();
}

void Files::setWritablePath(const std::string& dir) {
    // "saves//" becomes "saves", while "/" keeps its one slash. An empty name makes the next
    // writablePath() choose the default again.
    std::string trimmed = dir;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    std::lock_guard lock(mutex_);
    writablePath_ = trimmed;
    createDirectory(writablePath_);
}

}  // namespace stage
