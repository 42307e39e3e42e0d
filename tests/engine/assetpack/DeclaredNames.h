// What the manifests promise the pack holds: every file an entry makes, and the pattern names as they
// are written, so that a name the game formats with a number can be matched to its pattern.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace assetpack {

struct DeclaredNames {
    std::set<std::string> files;
    std::set<std::string> patterns;   // e.g. "Level_%d.png"
    std::vector<std::string> errors;  // FILE:LINE: message, as the generator reports them
};

DeclaredNames readDeclaredNames(const std::filesystem::path& manifestFolder);

}  // namespace assetpack
