// The game's key-value store of a few flags and numbers, kept in memory and written to a JSON file on
// flush(). Keys are any string ("1000", "SpineDataFlag_Girl.atlas"); absent keys read as the fallback.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace stage {

class SettingsStore {
public:
    // In memory only: flush() writes nothing.
    SettingsStore() = default;
    // Loads `path` when it exists; a symbolic link is followed, and writes go to its target. A file
    // that cannot be read or parsed is logged and taken as empty; it is left as it is until the next
    // flush, which first renames it to "<file>.bad" (replacing an older copy).
    explicit SettingsStore(std::string path);

    // The store the game uses; an in-memory one until the program or the test harness sets another.
    static SettingsStore& instance();
    // nullptr puts back a fresh in-memory store.
    static void setInstance(std::unique_ptr<SettingsStore> store);

    // A value stored with another type converts: numbers to each other (float to int truncates),
    // bool to 0/1 and back (non-zero is true), strings parse as numbers and "true"/"false".
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Whether the key holds a value the getters read. Entries of other types (arrays, objects, null)
    // are kept as read and written back; setting or removing the key replaces them.
    bool has(const std::string& key) const;
    void remove(const std::string& key);

    // Writes the file atomically (fixed temporary name beside the target, fsync, rename) when anything
    // changed since the last good write, keeping the file's permission bits. On failure the values stay
    // in memory, one line is logged per run of failures, and false is returned. An in-memory store
    // always answers true.
    bool flush();
    const std::string& path() const { return path_; }

    // What a flush writes.
    std::string text() const;
    // Replaces what the store holds with the entries of a settings file's text; false, leaving it
    // empty, when the text is not one (not a JSON object, stray bytes after it, nested too deeply).
    bool readText(std::string_view text);

private:
    using Value = std::variant<bool, int, float, std::string>;

    void load();
    void set(const std::string& key, Value value);
    const Value* find(const std::string& key) const;
    std::string textLocked() const;
    bool writeFile(const std::string& text);

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> kept_;  // entries of other types, as JSON text
    std::string badCopy_;                      // where the unreadable file goes at the next flush
    bool dirty_ = false;
    bool failureLogged_ = false;
};

}  // namespace stage
