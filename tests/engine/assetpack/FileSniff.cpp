/*
 * Recognises files by comparing their leading bytes with fixed signatures; nothing beyond those
 * bytes is checked.
 */
#include "FileSniff.h"

#include <algorithm>
#include <string_view>

namespace assetpack {
namespace {

// The length test comes first, so a file too short for the signature is a mismatch and is never
// read past its end.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic, std::size_t at = 0) {
    return bytes.size() >= at + magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

}  // namespace

SoundFormat soundFormat(const std::vector<std::uint8_t>& bytes) {
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8)) return SoundFormat::Wav;
    if (startsWith(bytes, "ID3")) return SoundFormat::Mp3;
    // A frame sync is eleven set bits: 0xff, then the top three of the next byte. 0xfb passes,
    // 0x1b does not.
    if (bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0) return SoundFormat::Mp3;
    return SoundFormat::Unknown;
}

bool isFontFace(const std::vector<std::uint8_t>& bytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes in the signature; a plain literal would end at the first
    // one and match everything.
    return startsWith(bytes, "\x00\x01\x00\x00"sv) || startsWith(bytes, "OTTO") || startsWith(bytes, "true") ||
           startsWith(bytes, "ttcf");
}

}  // namespace assetpack
