// Finds the asset names a source text writes as string literals that the pack would not hold.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DeclaredNames.h"

namespace assetpack {

struct NameProblem {
    std::string file;
    int line{0};
    std::string name;
    std::string why;
    std::string toString() const { return file + ":" + std::to_string(line) + ": \"" + name + "\" " + why; }
};

// Whether a literal ends like a file the pack would hold (picture, skeleton, atlas, particle, sound, font).
bool namesAsset(std::string_view literal);

// Plain names must be files some manifest makes; a name with one %d (or %0Nd) must be written exactly
// as a pattern entry; other formats, and names the game makes on purpose, must be allowed by name.
std::vector<NameProblem> auditSource(const std::string& file, std::string_view source, const DeclaredNames& declared,
                                     const std::map<std::string, std::string>& allowed);

}  // namespace assetpack
