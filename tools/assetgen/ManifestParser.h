// Reads the text of one manifest file into entries; malformed lines become diagnostics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Diagnostic.h"
#include "Entry.h"

namespace assetgen {

struct ParseResult {
    std::vector<Entry> entries;   // patterns already expanded, skeleton boxes already placed
    Diagnostics errors;
};

ParseResult parseManifest(std::string_view text, const std::string& fileName);

}  // namespace assetgen
