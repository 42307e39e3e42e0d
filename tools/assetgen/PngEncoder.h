// Encodes an Image as PNG bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

namespace assetgen {

std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace assetgen
