/*
 * Builds a particle description as an XML property list in memory and returns it as one output.
 * makeParticle writes the keys in a fixed order through PlistWriter, which collects them in a
 * string and adds the header and closing tags when text() is called. When the spec names no
 * texture, a soft round dot is drawn, encoded as PNG, gzipped, turned into base64 and placed
 * inside the list itself.
 */
#include "ParticleMaker.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "PngEncoder.h"
#include "TextFormat.h"

namespace assetgen {
namespace {

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes) {
    z_stream z{};
    // In zlib, 15 is the largest window (32 KB), and adding 16 asks for a gzip header and trailer
    // instead of the zlib ones.
    constexpr int kGzipWindow = 15 + 16;
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib deflateInit2 failed");
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete
    // without a loop to grow the buffer.
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Tested only after deflateEnd, so that zlib's state is released before the exception leaves.
    if (result != Z_STREAM_END) throw std::runtime_error("zlib deflate failed");
    return out;
}

// Each three bytes become four characters of six bits, and a short last group is padded with '='.
// The single byte 0x4D is 010011 01, giving indices 19 and 16 and the text "TQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i], b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0u,
                            b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0u;
        const std::uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(triple >> 18) & 63];
        out += kAlphabet[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
    }
    return out;
}

constexpr int kDotSize = 32;

// A white dot whose opacity fades from the middle outwards; colour is constant and only alpha
// varies. The centre lies between pixels at 15.5, so the four middle pixels are equal, with alpha
// 238 rather than 255.
Image softDot() {
    Image dot(kDotSize, kDotSize);
    const double centre = (kDotSize - 1) / 2.0, radius = kDotSize / 2.0;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const double r = std::hypot(x - centre, y - centre) / radius;
            // The clamp comes before pow because corner pixels have r of about 1.37, and a
            // negative base with exponent 1.5 would give NaN. They become fully transparent.
            const double alpha = std::pow(std::clamp(1.0 - r, 0.0, 1.0), 1.5);
            dot.fill(PixelRect{x, y, 1, 1}, Rgba{255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    }
    return dot;
}

// Working character by character means the '&' of an inserted entity is never escaped again.
// Apostrophes can stay as they are, since the result is used as element text.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Appends key and value pairs in call order. Keys go in unescaped and repeats are not detected, so
// callers must pass plain, distinct keys.
class PlistWriter {
public:
    void real(const char* key, double value) { entry(key, "<real>" + formatNumber(value) + "</real>"); }
    void integer(const char* key, long value) { entry(key, "<integer>" + std::to_string(value) + "</integer>"); }
    void string(const char* key, const std::string& value) { entry(key, "<string>" + xmlEscaped(value) + "</string>"); }
    // Writes four keys made of the prefix and a channel name, such as "startColorRed", scaling
    // 0..255 to 0..1: 51 becomes 0.2.
    void colour(const char* prefix, Rgba c) {
        const std::pair<const char*, std::uint8_t> channels[] = {{"Red", c.r}, {"Green", c.g}, {"Blue", c.b}, {"Alpha", c.a}};
        for (auto [channel, value] : channels) real((std::string(prefix) + channel).c_str(), value / 255.0);
    }
    void colourVariance(const char* prefix, double variance) {
        for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) real((std::string(prefix) + channel).c_str(), variance);
    }
    // Wraps what has been collected so far without changing it, so it should be called after the
    // last key is added.
    std::string text() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n" +
               body_ + "</dict>\n</plist>\n";
    }

private:
    void entry(const std::string& key, const std::string& value) { body_ += "\t<key>" + key + "</key>\n\t" + value + "\n"; }
    std::string body_;
};

// The numeric values of the OpenGL blend factors, because the list stores them as integers.
constexpr int kGlSrcAlpha = 770, kGlOneMinusSrcAlpha = 771, kGlOne = 1;

}  // namespace

std::string embeddedTexture() {
    // The dot doesn't depend on the entry, so it is encoded once, on the first call.
    // Initialisation of a local static is thread-safe, so concurrent first calls are fine.
    static const std::string encoded = base64(gzip(encodePng(softDot())));
    return encoded;
}

// Appends to the full plist name, extension included: "Spark.plist" gives
// "Spark.plist-embedded.png". Different plists therefore get different texture names.
std::string embeddedTextureName(const std::string& plistName) { return plistName + "-embedded.png"; }

std::vector<Output> makeParticle(const Entry& entry, const ParticleSpec& p, MakeContext&) {
    PlistWriter plist;
    const bool radial = p.mode == EmitterMode::Radial;
    plist.string("configName", entry.name);
    plist.integer("emitterType", radial ? 1 : 0);
    plist.integer("maxParticles", p.maxParticles);
    plist.real("duration", p.duration);
    // The rate that holds the count near its maximum: 100 particles living 2 seconds need 50 new
    // ones per second.
    plist.real("emissionRate", p.maxParticles / p.life);
    plist.real("particleLifespan", p.life);
    plist.real("particleLifespanVariance", p.lifeVariance);
    plist.real("angle", p.angle);
    plist.real("angleVariance", p.angleVariance);
    plist.real("sourcePositionx", p.atX);
    plist.real("sourcePositiony", p.atY);
    plist.real("sourcePositionVariancex", p.sourceVarianceX);
    plist.real("sourcePositionVariancey", p.sourceVarianceY);
    // Speed applies only to the non-radial mode, while the radii and rotation below apply only to
    // the radial one. The keys of the unused mode are still written, as 0.
    plist.real("speed", radial ? 0 : p.speed);
    plist.real("speedVariance", radial ? 0 : p.speedVariance);
    plist.real("gravityx", p.gravityX);
    plist.real("gravityy", p.gravityY);
    plist.real("radialAcceleration", p.radialAccel);
    plist.real("radialAccelVariance", 0);
    plist.real("tangentialAcceleration", p.tangentialAccel);
    plist.real("tangentialAccelVariance", 0);
    plist.real("maxRadius", radial ? p.startRadius : 0);
    plist.real("maxRadiusVariance", 0);
    plist.real("minRadius", radial ? p.endRadius : 0);
    plist.real("minRadiusVariance", 0);
    plist.real("rotatePerSecond", radial ? p.spin : 0);
    plist.real("rotatePerSecondVariance", radial ? p.spinVariance : 0);
    plist.colour("startColor", p.startColour);
    plist.colourVariance("startColorVariance", 0.1);
    plist.colour("finishColor", p.endColour);
    plist.colourVariance("finishColorVariance", 0);
    plist.real("startParticleSize", p.startSize);
    // The spread follows the size: a start size of 40 gets a variance of 10.
    plist.real("startParticleSizeVariance", p.startSize / 4);
    plist.real("finishParticleSize", p.endSize);
    plist.real("finishParticleSizeVariance", 0);
    plist.real("rotationStart", 0);
    plist.real("rotationStartVariance", 0);
    plist.real("rotationEnd", 0);
    plist.real("rotationEndVariance", 0);
    plist.integer("blendFuncSource", kGlSrcAlpha);
    // With One as destination factor, overlapping particles add up and brighten; otherwise they
    // are blended by their alpha.
    plist.integer("blendFuncDestination", p.additive ? kGlOne : kGlOneMinusSrcAlpha);
    plist.integer("yCoordFlipped", 1);
    if (p.texture.empty()) {
        // The embedded form needs both the name and the image data, whereas a declared texture is
        // referred to by file name alone.
        plist.string("textureFileName", embeddedTextureName(entry.name));
        plist.string("textureImageData", embeddedTexture());
    } else {
        plist.string("textureFileName", p.texture);
    }
    const std::string text = plist.text();
    return {Output{entry.name, std::vector<std::uint8_t>(text.begin(), text.end())}};
}

}  // namespace assetgen
