// Cheap looks at a file's first bytes: enough to tell a sound or a font from anything else.
#pragma once

#include <cstdint>
#include <vector>

namespace assetpack {

enum class SoundFormat { Unknown, Wav, Mp3 };
// RIFF/WAVE, or MP3 with an ID3 tag or starting on a frame sync.
SoundFormat soundFormat(const std::vector<std::uint8_t>& bytes);

// A TrueType or OpenType face (or a collection of them).
bool isFontFace(const std::vector<std::uint8_t>& bytes);

}  // namespace assetpack
