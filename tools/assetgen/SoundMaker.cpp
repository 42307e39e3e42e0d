/*
 * Makes a sound as WAV bytes, from a tone or from espeak-ng, and passes it through lame when the
 * name ends in .mp3. A tool that is missing or fails does not fail the entry: speech falls back to
 * a tone, and MP3 to the WAV itself. Both steps record their temporary files in the one
 * ScratchFiles that makeSound holds.
 */
#include "SoundMaker.h"

#include <fstream>
#include <system_error>

#include "ExternalTool.h"
#include "Files.h"
#include "ManifestValues.h"
#include "ToneSynth.h"

namespace assetgen {
namespace {

constexpr double kVoiceFallbackSeconds = 1.0;

// The length test keeps substr in range and asks for a stem: ".mp3" alone does not count.
bool isMp3Name(const std::string& name) {
    return name.size() > 4 && lowerCase(name.substr(name.size() - 4)) == ".mp3";
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Removes its scratch files however the maker leaves.
struct ScratchFiles {
    std::vector<std::filesystem::path> paths;
    ~ScratchFiles() {
        // The error code overload keeps remove() from throwing out of the destructor; a file that
        // was never written is no problem.
        std::error_code ec;
        for (const auto& p : paths) std::filesystem::remove(p, ec);
    }
};

// WAV in, MP3 out; the WAV itself when lame is missing or fails.
std::vector<std::uint8_t> toMp3(const std::vector<std::uint8_t>& wav, MakeContext& context, ScratchFiles& scratch) {
    if (!context.haveLame) return wav;
    const auto in = context.scratchFile(".wav"), out = context.scratchFile(".mp3");
    // Paths are recorded before anything is written, so a failed run is cleaned up too.
    scratch.paths.insert(scratch.paths.end(), {in, out});
    writeFile(in, wav);
    if (!runTool({"lame", "--quiet", "-b", "96", in.string(), out.string()})) return wav;
    std::vector<std::uint8_t> mp3 = readWholeFile(out);
    // An empty result counts as a failure of lame.
    return mp3.empty() ? wav : mp3;
}

std::vector<std::uint8_t> spoken(const std::string& text, MakeContext& context, ScratchFiles& scratch) {
    if (!context.haveEspeak) return {};
    const auto wav = context.scratchFile(".wav");
    scratch.paths.push_back(wav);
    // "--" ends the options: a line that starts with a dash is still just words.
    if (!runTool({"espeak-ng", "-w", wav.string(), "--", text})) return {};
    return readWholeFile(wav);
}

}  // namespace

std::string spokenText(const std::string& fileName) { return stemOf(fileName); }

std::vector<Output> makeSound(const Entry& entry, const SoundSpec& spec, MakeContext& context) {
    ScratchFiles scratch;
    std::vector<std::uint8_t> wav;
    switch (spec.kind) {
    case SoundKind::Music: wav = wavBytes(musicTone(entry.name, spec.seconds)); break;
    case SoundKind::Effect: wav = wavBytes(effectTone(entry.name, spec.seconds)); break;
    case SoundKind::Voice:
        wav = spoken(spokenText(entry.name), context, scratch);
        // Empty bytes stand for any failure of the speech step. The tone has a fixed length here,
        // as spec.seconds is not used for voice lines.
        if (wav.empty()) wav = wavBytes(effectTone(entry.name, kVoiceFallbackSeconds));
        break;
    }
    return {Output{entry.name, isMp3Name(entry.name) ? toMp3(wav, context, scratch) : wav}};
}

}  // namespace assetgen
