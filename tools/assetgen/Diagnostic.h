// A message about a manifest line, printed as FILE:LINE: message.
#pragma once

#include <string>
#include <vector>

#include "Entry.h"

namespace assetgen {

struct Diagnostic {
    SourceLine where;
    std::string message;
    std::string toString() const { return where.file + ":" + std::to_string(where.line) + ": " + message; }
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace assetgen
