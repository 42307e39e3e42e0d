#include "FileSniff.h"

#include <algorithm>
#include <string_view>

namespace assetpack {
namespace {

bool startsWith(const std::vector<std::uint8_t>& bytes, std::string_view magic, std::size_t at = 0) {
    return bytes.size() >= at + magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

int bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<int>((static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
                            (bytes[at + 2] << 8) | bytes[at + 3]);
}

}  // namespace

std::optional<std::pair<int, int>> pngSize(const std::vector<std::uint8_t>& bytes) {
    using namespace std::string_view_literals;
    // Signature, then the first chunk: length 13, type IHDR, width, height.
    if (!startsWith(bytes, "\x89PNG\r\n\x1a\n"sv) || !startsWith(bytes, "IHDR"sv, 12) || bytes.size() < 24)
        return std::nullopt;
    return std::pair{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

SoundFormat soundFormat(const std::vector<std::uint8_t>& bytes) {
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8)) return SoundFormat::Wav;
    if (startsWith(bytes, "ID3")) return SoundFormat::Mp3;
    if (bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0) return SoundFormat::Mp3;
    return SoundFormat::Unknown;
}

bool isFontFace(const std::vector<std::uint8_t>& bytes) {
    using namespace std::string_view_literals;
    return startsWith(bytes, "\x00\x01\x00\x00"sv) || startsWith(bytes, "OTTO") || startsWith(bytes, "true") ||
           startsWith(bytes, "ttcf");
}

}  // namespace assetpack
