// Where asset and data files are: search paths for reading, one writable directory for saving.
// Every loader and the audio resolve names here, so names are used byte-exact (spaces, case, odd
// spellings) and an absolute name is taken as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class Files {
public:
    // The instance the engine, the game and the program share.
    static Files& instance();

    // Directories searched in order. With none, relative names resolve against the current directory.
    void setSearchPaths(std::vector<std::string> dirs);
    void addSearchPath(const std::string& dir);
    std::vector<std::string> searchPaths() const;

    // The first existing regular file named `name` under the search paths; "" when there is none.
    // Always asks the disk.
    std::string fullPath(const std::string& name) const;
    // Whether fullPath would find the file. Answers are cached (the game asks every frame); the cache
    // is dropped when the search paths change or on purgeCache().
    bool exists(const std::string& name);
    void purgeCache();

    // The whole file; nullopt when it cannot be found or read. An empty file gives an empty vector.
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // At most the first maxBytes of the file, for headers; nullopt as for readBytes.
    std::optional<std::vector<uint8_t>> readPrefix(const std::string& name, std::size_t maxBytes) const;
    std::optional<std::string> readText(const std::string& name) const;
    // Reads one path as it is, without the search paths; nullopt for a folder or an unreadable file.
    static std::optional<std::vector<uint8_t>> readFile(const std::string& path);

    // The directory for saved data, without a trailing slash; created when missing. Defaults to
    // dataDirectoryFor the running program's name.
    std::string writablePath();
    void setWritablePath(const std::string& dir);
    // $XDG_DATA_HOME/programName when that is absolute (XDG says a relative one is ignored), else
    // ~/.local/share/programName, else programName in the temp folder.
    static std::string dataDirectoryFor(const std::string& programName);

private:
    std::string resolveLocked(const std::string& name) const;

    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    std::map<std::string, bool> existsCache_;
    std::string writablePath_;
};

}  // namespace stage
