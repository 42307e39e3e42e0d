// Stand-in sounds: tones for music and effects, spoken file names for voice lines.
#pragma once

#include <vector>

#include "Entry.h"
#include "MakeContext.h"

namespace assetgen {

// MP3 through lame for .mp3 names; WAV bytes otherwise, or when a tool is missing or fails
// (the mixer reads a sound by its content, so WAV under an .mp3 name still plays).
std::vector<Output> makeSound(const Entry& entry, const SoundSpec& spec, MakeContext& context);

// What a voice line says: its file name without the extension.
std::string spokenText(const std::string& fileName);

}  // namespace assetgen
