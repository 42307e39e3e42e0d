// Fonts: an installed free face copied into the pack under the name the game asks for.
#pragma once

#include <vector>

#include "Entry.h"
#include "MakeContext.h"

namespace assetgen {

// Throws when neither the face nor the DejaVuSans fallback is installed.
std::vector<Output> makeFont(const Entry& entry, const FontSpec& spec, MakeContext& context);

}  // namespace assetgen
