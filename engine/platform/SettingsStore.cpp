/*
 * Keeps typed settings in memory and saves them as one JSON object. Loading sorts entries into
 * values_, which the getters convert to the type asked for, and kept_, which holds nulls, arrays
 * and objects as text so that a save writes them back. Setters and remove change only memory and
 * mark the store dirty; flush builds the whole text and replaces the file through a temporary and
 * a rename. A file that could not be understood is moved aside at the first save, not at load. One
 * mutex guards the maps and the saving state.
 */
#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Far deeper than any settings file; the limit keeps writing a kept entry back from recursing without end.
constexpr int kMaxDepth = 256;
// As the system's own limit on a chain of links.
constexpr int kMaxLinkHops = 40;

// Merges several lambdas into one callable, so std::visit picks the one matching the stored type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 (the fuzzer build) still needs the deduction guide spelled out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Casting an out-of-range double to int is undefined, so the ends are tested first: 3e9 gives
// INT_MAX, and NaN gives 0.
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// "true"/"false" and numbers; anything else is nullopt.
std::optional<double> parseNumber(const std::string& text) {
    if (text == "true") return 1.0;
    if (text == "false") return 0.0;
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // Text after the number is ignored, so " 12px" gives 12, while "px" gives nullopt. Unlike
    // strtod, from_chars does not depend on the locale.
    auto [rest, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || rest == begin) return std::nullopt;
    return value;
}

std::string floatText(float value) {
    char buffer[32] = {};
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

// Floats go to the file with their shortest spelling (0.91, not 0.9100000262260437).
double floatAsWritten(float value) {
    // JSON has no spelling for infinity or NaN, so they are written as 0.
    if (!std::isfinite(value)) return 0.0;
    double out = 0.0;
    std::string text = floatText(value);
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// The file a path ends at through any chain of symbolic links; the path itself when it is no link or
// the chain loops.
std::string linkTarget(const std::string& path) {
    // A relative link counts from its own folder: "/a/s.json" pointing to "../b/s.json" gives
    // "/a/../b/s.json". A link to a missing file gives that missing path, so a save creates the
    // target and leaves the link in place.
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(current, error)) return current.string();
        fs::path next = fs::read_symlink(current, error);
        if (error) break;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return path;
}

std::unique_ptr<SettingsStore>& currentStore() {
    static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
    return store;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { load(); }

SettingsStore& SettingsStore::instance() { return *currentStore(); }

// The previous store is destroyed here, so references obtained from instance() before this call
// must not be used again. Null installs a default-constructed store.
void SettingsStore::setInstance(std::unique_ptr<SettingsStore> store) {
    currentStore() = store ? std::move(store) : std::make_unique<SettingsStore>();
}

void SettingsStore::load() {
    const std::string file = linkTarget(path_);
    std::error_code error;
    // A missing file is the normal first start: the store stays empty and nothing is logged.
    if (!fs::exists(fs::path(file), error)) return;
    auto bytes = Files::readFile(file);
    if (bytes && readText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) return;
    const char* why = bytes ? "is not a settings file" : "cannot be read";
    // Only a plain file is moved aside: whatever else stands there makes the saves fail instead.
    if (!fs::is_regular_file(fs::path(file), error)) {
        Log::warning("settings", "\"%s\" %s; starting empty", path_.c_str(), why);
        return;
    }
    // This only notes the name, such as "settings.json.bad"; writeFile does the rename, so loading
    // leaves the disk untouched.
    badCopy_ = file + ".bad";
    Log::warning("settings", "\"%s\" %s; starting empty, and the next save keeps it as \"%s\"", path_.c_str(), why,
                 badCopy_.c_str());
}

bool SettingsStore::readText(std::string_view text) {
    std::lock_guard lock(mutex_);
    // Cleared before parsing, so refused text leaves the store empty rather than holding the old
    // values.
    values_.clear();
    kept_.clear();
    // JSON text holds no raw NUL, and the parser would take one for the end and ignore what follows.
    if (text.find('\0') != std::string_view::npos) return false;
    bool tooDeep = false;
    // Returning false only drops the value at hand and parsing goes on, so the flag is needed to
    // refuse the whole text.
    json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth <= kMaxDepth) return true;
        tooDeep = true;
        return false;
    };
    // The last argument turns exceptions off; a syntax error comes back as a discarded value.
    json document = json::parse(text.begin(), text.end(), limitDepth, false);
    if (tooDeep || document.is_discarded() || !document.is_object()) return false;
    // Whole numbers pass through double, which holds every int exactly, and larger ones are
    // clamped: 5000000000 becomes INT_MAX.
    for (const auto& [key, item] : document.items()) {
        if (item.is_boolean()) values_[key] = item.get<bool>();
        else if (item.is_number_integer()) values_[key] = clampToInt(item.get<double>());
        else if (item.is_number_float()) values_[key] = static_cast<float>(item.get<double>());
        else if (item.is_string()) values_[key] = item.get<std::string>();
        else kept_[key] = item.dump();
    }
    return true;
}

// The caller must hold mutex_ for as long as it uses the pointer. Entries in kept_ are not found,
// so getters return the fallback for them and has() says false.
const SettingsStore::Value* SettingsStore::find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) return fallback;
    // Text counts by its number: "0" is false, "2" is true, and "yes" gives the fallback.
    return std::visit(Overloaded{[](bool v) { return v; }, [](int v) { return v != 0; },
                                 [](float v) { return v != 0.0f; },
                                 [fallback](const std::string& v) {
                                     auto number = parseNumber(v);
                                     return number ? *number != 0.0 : fallback;
                                 }},
                      *value);
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) return fallback;
    // Fractions are cut toward zero, so 2.9 gives 2 and the text "-1.7" gives -1.
    return std::visit(Overloaded{[](bool v) { return v ? 1 : 0; }, [](int v) { return v; },
                                 [](float v) { return clampToInt(v); },
                                 [fallback](const std::string& v) {
                                     auto number = parseNumber(v);
                                     return number ? clampToInt(*number) : fallback;
                                 }},
                      *value);
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) return fallback;
    // An int beyond 24 bits may be rounded: 16777217 reads as 16777216.
    return std::visit(Overloaded{[](bool v) { return v ? 1.0f : 0.0f; }, [](int v) { return static_cast<float>(v); },
                                 [](float v) { return v; },
                                 [fallback](const std::string& v) {
                                     auto number = parseNumber(v);
                                     return number ? static_cast<float>(*number) : fallback;
                                 }},
                      *value);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) return fallback;
    return std::visit(Overloaded{[](bool v) { return std::string(v ? "true" : "false"); },
                                 [](int v) { return std::to_string(v); }, [](float v) { return floatText(v); },
                                 [](const std::string& v) { return v; }},
                      *value);
}

void SettingsStore::set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    // A key lives in one map at a time; the new value replaces a kept array or object.
    kept_.erase(key);
    dirty_ = true;
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { set(key, value); }
void SettingsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

bool SettingsStore::has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return find(key) != nullptr;
}

void SettingsStore::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    // The sum makes both erasures run, where || would skip the second after a hit. Removing an
    // absent key leaves the store clean.
    if (values_.erase(key) + kept_.erase(key) > 0) dirty_ = true;
}

std::string SettingsStore::text() const {
    std::lock_guard lock(mutex_);
    return textLocked();
}

std::string SettingsStore::textLocked() const {
    json document = json::object();
    // The kept texts came from dump() in readText, so they parse again without error.
    for (const auto& entry : kept_) document[entry.first] = json::parse(entry.second);
    for (const auto& entry : values_) {
        json& slot = document[entry.first];
        // The float lambda is preferred over the generic one for floats; bool, int and string are
        // stored as they are.
        std::visit(Overloaded{[&](float v) { slot = floatAsWritten(v); }, [&](const auto& v) { slot = v; }},
                   entry.second);
    }
    // Keys that are not UTF-8 get replacement characters rather than failing the whole write.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool SettingsStore::flush() {
    // Held through the write, so no setter can slip a change in between building the text and
    // clearing dirty_.
    std::lock_guard lock(mutex_);
    if (path_.empty() || !dirty_) return true;
    // On failure dirty_ stays set, so the next flush tries again.
    if (!writeFile(textLocked())) return false;
    dirty_ = false;
    failureLogged_ = false;
    return true;
}

bool SettingsStore::writeFile(const std::string& text) {
    // A link stays a link: its target is replaced, by a temporary beside it. A crash before the rename
    // leaves the old file whole; the stale temporary is never read, and the next write replaces it.
    const std::string target = linkTarget(path_);
    // Placed in the same folder because a rename cannot cross file systems.
    const std::string temporary = target + ".tmp";
    const fs::path parent = fs::path(target).parent_path();
    std::error_code ignored;
    // An error here needs no report of its own: opening the temporary then fails and is logged.
    if (!parent.empty()) fs::create_directories(parent, ignored);

    auto fail = [&](const char* step) {
        // Saved first, because unlink may overwrite errno.
        int code = errno;
        ::unlink(temporary.c_str());
        // Repeated failures log once, until a successful flush resets the flag.
        if (!failureLogged_) {
            Log::error("settings", "cannot save \"%s\" (%s: %s); keeping the values in memory", path_.c_str(),
                       step, std::strerror(code));
            failureLogged_ = true;
        }
        return false;
    };

    // Taken before the unreadable file is moved, so the new file inherits its permissions in that
    // case too.
    struct stat existing = {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (!badCopy_.empty() && replacing) {
        // If the move fails the save stops, since going on would overwrite the only copy.
        if (::rename(target.c_str(), badCopy_.c_str()) != 0) return fail("keep the unreadable file");
    }
    // Without this the next save would move the good file over the copy that was set aside.
    badCopy_.clear();

    // Never through whatever a stale name may point at: a fresh file, then the old file's permissions.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if the name exists again. The mode 0644, less the umask, stands
    // when there is no old file to copy from.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    // fchmod ignores the umask, so the old permission bits carry over exactly.
    if (replacing && ::fchmod(fd, existing.st_mode & 0777) != 0) {
        ::close(fd);
        return fail("chmod");
    }
    const char* data = text.data();
    size_t left = text.size();
    // write may take only part of the data: if 4096 of 5000 bytes go out, the next round sends the
    // remaining 904. An interrupted call is simply repeated.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ::close(fd);
            return fail("write");
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // The data must be on disk before the rename, or a power cut could leave the real name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("fsync");
    }
    // Some file systems report a delayed write error only at close.
    if (::close(fd) != 0) return fail("close");
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("rename");
    // The rename itself reaches the disk with the folder.
    int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open its folder does not fail the save.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace stage
