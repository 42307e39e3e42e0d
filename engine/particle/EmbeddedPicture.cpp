/*
 * Gets the bytes of a picture file out of base64 text. The text is decoded first; bytes that
 * already begin like a PNG or JPEG are returned as they are, and others are inflated in steps up
 * to a fixed cap. inflateAll hands its reason back through why and leaves the logging to
 * unpackEmbeddedPicture, so a failure gives one log line.
 */
#include "engine/particle/EmbeddedPicture.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/particle/Base64.h"

namespace stage {

namespace {

constexpr const char* kTag = "particle";
// Far above any particle sprite; stops a hostile file from inflating without end.
constexpr std::size_t kMostPictureBytes = 16u << 20;
// 15 asks for zlib's largest window, and adding 32 makes it tell gzip from zlib by the header.
constexpr int kAutoDetectGzipOrZlib = 15 + 32;

bool isPictureFile(const std::vector<uint8_t>& bytes) {
    constexpr uint8_t png[] = {0x89, 'P', 'N', 'G'};
    constexpr uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [&](const uint8_t* magic, std::size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    return startsWith(png, sizeof png) || startsWith(jpeg, sizeof jpeg);
}

// nullopt with the reason in `why` when the bytes are not one whole gzip or zlib stream.
std::optional<std::vector<uint8_t>> inflateAll(const std::vector<uint8_t>& packed, const char*& why) {
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectGzipOrZlib) != Z_OK) {
        why = "zlib could not start";
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::vector<uint8_t> out;
    int status = Z_OK;
    while (status == Z_OK) {
        // Tested before each round, so inflate has room to write whenever it is called. A stream
        // still unfinished at the cap leaves status at Z_OK and is refused after the loop.
        if (out.size() >= kMostPictureBytes) {
            why = "inflates to more than 16 MiB";
            break;
        }
        const std::size_t before = out.size();
        // 10000 packed bytes get 65536 bytes of room per round, since four times their size is
        // only 40000; 100000 packed bytes get 400000.
        const std::size_t chunk = std::max<std::size_t>(packed.size() * 4, 64u << 10);
        out.resize(std::min(before + chunk, kMostPictureBytes));
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(out.size() - before);
        status = inflate(&stream, Z_NO_FLUSH);
        // Drops the part of the chunk that inflate did not fill, so out.size() is the true count
        // when the next round starts.
        out.resize(out.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) why = "the compressed data is cut short";
        else if (status == Z_DATA_ERROR) why = "not gzip or zlib data";
        else if (status != Z_OK && status != Z_STREAM_END) why = "zlib failed";
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> unpackEmbeddedPicture(std::string_view base64, std::string_view sourceName) {
    const int nameLength = static_cast<int>(sourceName.size());
    std::optional<std::vector<uint8_t>> packed = decodeBase64(base64);
    if (!packed || packed->empty()) {
        Log::warning(kTag, "\"%.*s\": textureImageData is not base64", nameLength, sourceName.data());
        return std::nullopt;
    }
    // Some tools embed the picture file without compressing it.
    if (isPictureFile(*packed)) return packed;
    const char* why = "";
    std::optional<std::vector<uint8_t>> picture = inflateAll(*packed, why);
    if (!picture) {
        Log::warning(kTag, "\"%.*s\": textureImageData is not a compressed picture (%s)", nameLength,
                     sourceName.data(), why);
        return std::nullopt;
    }
    return picture;
}

}  // namespace stage
