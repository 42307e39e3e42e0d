// Gathers the entries of every manifest into one pack: each file name once, references checked.
#pragma once

#include <filesystem>
#include <vector>

#include "Diagnostic.h"
#include "Entry.h"

namespace assetgen {

struct PackPlan {
    std::vector<Entry> entries;
    Diagnostics errors;
};

// Reads every *.manifest of the folders (in name order) and the files given directly.
PackPlan readManifests(const std::vector<std::filesystem::path>& paths);

// A file name declared twice is fine when both declarations make the same file, an error otherwise.
// A particle texture must be a file some entry makes.
PackPlan planPack(std::vector<Entry> entries);

}  // namespace assetgen
