// Generated tones: loop-clean music beds, short effect blips and 16-bit mono WAV files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<std::int16_t>;

// A soft major chord whose notes fit a whole number of cycles into the length, so the end joins the start.
Samples musicTone(std::string_view name, double seconds);

// A plucked two-note blip that rises from silence and decays to silence.
Samples effectTone(std::string_view name, double seconds);

std::vector<std::uint8_t> wavBytes(const Samples& samples, int sampleRate = kSampleRate);

}  // namespace assetgen
