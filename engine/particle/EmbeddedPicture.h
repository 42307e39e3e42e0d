// The picture a particle file may carry inside itself (textureImageData): base64 text of a gzip'd
// (or zlib'd, or plain) picture file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace stage {

// The picture file's bytes; nullopt, with one log line naming `sourceName`, when the text is not
// base64 or the bytes are neither a picture nor a compressed stream.
std::optional<std::vector<uint8_t>> unpackEmbeddedPicture(std::string_view base64, std::string_view sourceName);

}  // namespace stage
