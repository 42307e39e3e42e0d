// The picture a particle file may carry inside itself (textureImageData): base64 text of a gzip'd
// (or zlib'd, or plain) picture file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// The picture file's bytes; nullopt, with the reason in `why`, when the text is not base64 or the
// bytes are neither a picture file nor a compressed stream.
std::optional<std::vector<uint8_t>> unpackEmbeddedPicture(std::string_view base64, std::string& why);

}  // namespace stage
