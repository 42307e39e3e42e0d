/*
 * Builds tones from a stable hash of the name, so a name keeps its sound from run to run, and
 * wraps samples as a WAV file. Both tone makers compute each sample as a double and leave clipping
 * and scaling to toSample().
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "NameColour.h"

namespace assetgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Note 69 is 440 Hz and 12 notes make an octave, so note 57 gives 220 Hz.
double midiToHertz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::int16_t toSample(double value) {
    // Scaling by 32767 keeps 1.0 within 16 bits; 32768 would overflow.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // The lowest byte goes first whatever the host's byte order: 44100, or 0xAC44, becomes 44 AC
    // 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Samples musicTone(std::string_view name, double seconds) {
    const std::uint64_t hash = stableHash(name);
    const auto count = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    // The length is taken back from the rounded sample count, so that whole cycles fit the samples
    // really written.
    const double length = static_cast<double>(count) / kSampleRate;
    const int root = 48 + static_cast<int>(hash % 12);
    constexpr int kChord[] = {0, 4, 7, 12};
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (std::size_t n = 0; n < std::size(kChord); ++n) {
            // Whole cycles per loop for both the note and its swell keep the loop seam silent.
            const double cycles = std::round(midiToHertz(root + kChord[n]) * length);
            const double swells = static_cast<double>(n + 1);
            // Note n swells n + 1 times per loop, shifted by n radians so that the notes do not
            // all peak together.
            const double swell = 0.5 + 0.5 * std::cos(kTwoPi * swells * t / length + static_cast<double>(n));
            // Four notes at 0.12 reach 0.48 at most, well below clipping.
            value += 0.12 * swell * std::sin(kTwoPi * cycles * t / length);
        }
        samples[i] = toSample(value);
    }
    return samples;
}

Samples effectTone(std::string_view name, double seconds) {
    const std::uint64_t hash = stableHash(name);
    const auto count = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    const double frequency = midiToHertz(64 + static_cast<int>(hash % 24));
    const double attack = 0.005, release = 0.01;
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The decay follows the length: it ends near exp(-4), about 0.018, for short and long
        // sounds alike.
        const double decay = std::exp(-4.0 * t / seconds);
        // The smallest term wins: a 5 ms rise, full level, then a 10 ms fall, which avoids clicks
        // at both ends.
        const double edge = std::min({1.0, t / attack, (seconds - t) / release});
        // The second tone is a fifth above the first, at 1.5 times its frequency.
        const double value = std::sin(kTwoPi * frequency * t) + 0.5 * std::sin(kTwoPi * frequency * 1.5 * t);
        samples[i] = toSample(0.4 * std::max(edge, 0.0) * decay * value);
    }
    return samples;
}

std::vector<std::uint8_t> wavBytes(const Samples& samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    auto tag = [&](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data chunk's header, 36 in all, plus the samples.
    putLittleEndian(out, 36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: one channel of 2 bytes per sample.
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    tag("data");
    putLittleEndian(out, dataSize, 4);
    // The cast keeps the bit pattern of negative samples: -2 is written as FE FF.
    for (std::int16_t s : samples) putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace assetgen
