// Base64 text to bytes, for plist <data> elements and pictures embedded in particle files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace stage {

// Decodes standard base64 (A–Z a–z 0–9 + /, '=' padding). Whitespace anywhere is skipped, since
// property lists wrap long data over many lines. nullopt on any other character or a bad length.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace stage
