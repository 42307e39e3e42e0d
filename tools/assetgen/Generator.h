// Brings the pack folder up to date with the manifests: makes what changed, removes what is gone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path outFolder;
    std::vector<std::filesystem::path> manifests;   // folders (their *.manifest files) or files
    unsigned threads{0};                            // 0: one per hardware thread
};

struct RunReport {
    std::vector<std::string> generated;   // files written this run, sorted
    std::vector<std::string> removed;     // files no manifest lists any more, sorted
    std::size_t upToDate{0};              // entries whose files were already current
    std::vector<std::string> warnings;
    std::vector<std::string> errors;      // FILE:LINE: message for manifests; nothing is written then
    bool ok() const { return errors.empty(); }
};

RunReport generatePack(const GeneratorOptions& options);

inline constexpr const char* kPackIndexName = "pack-index.txt";

}  // namespace assetgen
