// What the generator wrote last time: per entry a stamp of its content and the files it made.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Stamp {
    std::string hash;
    std::vector<std::string> files;   // main output first
};

class StampStore {
public:
    static constexpr const char* kFileName = ".assetgen-stamps";

    // A missing or unreadable file is an empty store: everything is made afresh.
    static StampStore load(const std::filesystem::path& folder);
    // Writes only when the text differs from what is on disk; atomic (write aside, then rename).
    void save(const std::filesystem::path& folder) const;

    std::map<std::string, Stamp>& stamps() { return stamps_; }
    const std::map<std::string, Stamp>& stamps() const { return stamps_; }
    std::string text() const;

private:
    std::map<std::string, Stamp> stamps_;   // keyed by the entry's main output
};

}  // namespace assetgen
