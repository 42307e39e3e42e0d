// The files the generator writes, read back with the libraries the engine reads them with.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <map>

#include "ExternalTool.h"
#include "Generator.h"
#include "ScratchFolder.h"

namespace assetgen {
namespace {

using testing::ScratchFolder;

// The names include spaces, an apostrophe, a leading dash and a .jpg ending, which have to come
// through to the output files unchanged. Counts and sizes in the tests below are taken from these
// lines, so change both together.
constexpr const char* kManifest = R"(
picture "Wakwup_pillow.png" 240x160 colour=#204080
picture "floor.jpg" 64x32
picture "dot.png" 4x4
skeleton "bath View.json"
  slot body box=-70,0,140,220
  slot head
  slot "left arm" bone=body
  animation idle 2.5
  animation wave 0.75
particle "glow.plist" gravity max=50 life=2 gravity=0,-10 blend=additive
particle "ring.plist" radial radius=100,0 texture="dot.png"
effect "common pick.mp3" 0.2
voice "-Let's go.wav"
font "arialbd.ttf"
)";

// The pack is generated once for the whole suite, and the tests read the result through static
// members. A test must not change the folder, or the outcome would depend on test order.
class GeneratedFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new ScratchFolder;
        folder_->write("in/test.manifest", kManifest);
        report_ = new RunReport(generatePack({folder_->path() / "out", {folder_->path() / "in"}, 0}));
    }
    static void TearDownTestSuite() {
        delete report_;
        delete folder_;
    }
    static std::filesystem::path out(const std::string& name) { return folder_->path() / "out" / name; }
    static std::string read(const std::string& name) { return folder_->read("out/" + name); }

    static ScratchFolder* folder_;
    static RunReport* report_;
};

ScratchFolder* GeneratedFiles::folder_ = nullptr;
RunReport* GeneratedFiles::report_ = nullptr;

// Frees its surface at the end of the scope; null is fine, as SDL_FreeSurface ignores it. Do not
// copy it, since both copies would free the same surface.
struct Surface {
    SDL_Surface* surface;
    ~Surface() { SDL_FreeSurface(surface); }
};

TEST_F(GeneratedFiles, EveryFileIsMadeAndIndexed) {
    ASSERT_TRUE(report_->ok()) << report_->errors.front();
    // Three pictures, three files for the skeleton (JSON, atlas and page), two particles, one
    // effect, one voice and one font make 11.
    EXPECT_EQ(report_->generated.size(), 11u);
    const std::string index = read(kPackIndexName);
    for (const char* line : {"picture\tWakwup_pillow.png\n", "skeleton\tbath View.json\n", "atlas\tbath View.atlas\n",
                             "page\tbath View.png\n", "particle\tglow.plist\n", "effect\tcommon pick.mp3\n",
                             "voice\t-Let's go.wav\n", "font\tarialbd.ttf\n"})
        EXPECT_NE(index.find(line), std::string::npos) << line;
}

TEST_F(GeneratedFiles, PicturesDecodeAtTheirSizeEvenUnderAJpgName) {
    const std::pair<const char*, std::pair<int, int>> pictures[] = {
        {"Wakwup_pillow.png", {240, 160}}, {"floor.jpg", {64, 32}}, {"dot.png", {4, 4}}};
    for (const auto& [name, size] : pictures) {
        // SDL_image recognises PNG and JPEG by their first bytes, so the .jpg name does not decide
        // which decoder runs.
        Surface image{IMG_Load(out(name).c_str())};
        ASSERT_NE(image.surface, nullptr) << name << ": " << IMG_GetError();
        EXPECT_EQ(image.surface->w, size.first) << name;
        EXPECT_EQ(image.surface->h, size.second) << name;
    }
    // Opaque fill of the given colour in the middle of the border, darker border at the edge.
    Surface image{IMG_Load(out("Wakwup_pillow.png").c_str())};
    // The decoded pixel layout can vary, so it is converted to one that has the bytes R, G, B, A
    // in memory on a little-endian machine.
    Surface rgba{SDL_ConvertSurfaceFormat(image.surface, SDL_PIXELFORMAT_ABGR8888, 0)};
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width times 4.
        const auto* row = static_cast<const Uint8*>(rgba.surface->pixels) + y * rgba.surface->pitch;
        return std::array<Uint8, 4>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    };
    EXPECT_EQ(pixel(5, 80), (std::array<Uint8, 4>{0x20, 0x40, 0x80, 255}));
    const auto edge = pixel(0, 0);
    EXPECT_LT(edge[2], 0x80);
    EXPECT_EQ(edge[3], 255);
    // The name is written inside: some pixels in the middle are not the fill.
    int lettered = 0;
    // The 20-pixel margin keeps the border out of the count. The area has 200 × 120 = 24000
    // pixels, so 500 is about 2 percent of it.
    for (int y = 20; y < 140; ++y)
        for (int x = 20; x < 220; ++x) lettered += pixel(x, y)[2] != 0x80;
    EXPECT_GT(lettered, 500);
}

// Returns the latest key time over the bone timelines; slot timelines are not looked at. A key
// without a time counts as 0, as Spine leaves out a time of zero. The animation must have a
// "bones" object, because a const json may not be indexed with a missing key.
double lastKeyTime(const nlohmann::json& animation) {
    double last = 0;
    for (const auto& [bone, timelines] : animation["bones"].items())
        for (const auto& [type, keys] : timelines.items())
            for (const auto& key : keys) last = std::max(last, key.value("time", 0.0));
    return last;
}

TEST_F(GeneratedFiles, SkeletonJsonListsSlotsAndAnimationsOfTheirDuration) {
    const auto json = nlohmann::json::parse(read("bath View.json"));
    EXPECT_EQ(json["skeleton"]["spine"], "3.8.99");
    std::vector<std::string> slots;
    for (const auto& slot : json["slots"]) slots.push_back(slot["name"]);
    EXPECT_EQ(slots, (std::vector<std::string>{"body", "head", "left arm"}));
    std::vector<std::string> bones;
    for (const auto& bone : json["bones"]) bones.push_back(bone["name"]);
    // The slot "left arm" is given bone=body in the manifest, so it adds a slot but no bone.
    EXPECT_EQ(bones, (std::vector<std::string>{"root", "body", "head"}));
    EXPECT_EQ(json["slots"][2]["bone"], "body");

    ASSERT_TRUE(json["skins"].is_array());
    const auto& attachments = json["skins"][0]["attachments"];
    EXPECT_EQ(json["skins"][0]["name"], "default");
    // The last two numbers of box=-70,0,140,220 are the width and height.
    EXPECT_EQ(attachments["body"]["body"]["width"], 140);
    EXPECT_EQ(attachments["body"]["body"]["height"], 220);

    EXPECT_DOUBLE_EQ(lastKeyTime(json["animations"]["idle"]), 2.5);
    EXPECT_DOUBLE_EQ(lastKeyTime(json["animations"]["wave"]), 0.75);
    // The head nods: a rotate timeline on its bone that leaves zero.
    const auto& nod = json["animations"]["idle"]["bones"]["head"]["rotate"];
    ASSERT_GE(nod.size(), 3u);
    EXPECT_NE(nod[1]["angle"].get<double>(), 0.0);
}

TEST_F(GeneratedFiles, AtlasRegionsMatchTheSlotsAndFitThePage) {
    const std::string atlas = read("bath View.atlas");
    // rfind with position 0 is a starts-with test; the atlas opens with an empty line and then the
    // page name.
    EXPECT_EQ(atlas.rfind("\nbath View.png\nsize: ", 0), 0u) << atlas;
    for (const char* region : {"\nbody\n  rotate: false\n  xy: ", "\nhead\n", "\nleft arm\n", "  size: 140, 220\n  orig: 140, 220\n"})
        EXPECT_NE(atlas.find(region), std::string::npos) << region;

    int pageW = 0, pageH = 0;
    // The result is 2 only if the page line matches and both numbers were read.
    ASSERT_EQ(std::sscanf(atlas.c_str(), "\nbath View.png\nsize: %d,%d", &pageW, &pageH), 2);
    Surface page{IMG_Load(out("bath View.png").c_str())};
    ASSERT_NE(page.surface, nullptr);
    EXPECT_EQ(page.surface->w, pageW);
    EXPECT_EQ(page.surface->h, pageH);
}

// Maps a key of the top dict to the element after it, since a plist pairs them by order and not by
// nesting. The nodes are handles into doc, so doc must outlive the map. Without a dict the map is
// empty, and of a repeated key the last value stays.
std::map<std::string, pugi::xml_node> plistValues(const pugi::xml_document& doc) {
    std::map<std::string, pugi::xml_node> values;
    for (pugi::xml_node key = doc.child("plist").child("dict").child("key"); key; key = key.next_sibling("key"))
        values[key.text().get()] = key.next_sibling();
    return values;
}

// Decodes base64 and unpacks the gzip or zlib stream inside, or returns an empty string if the
// unpacking fails. Six bits are added per character and a byte is taken off once eight are there:
// "H4sI" is 7, 56, 44, 8, which gives the bytes 1F 8B 08, the start of a gzip file.
std::string inflateBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const auto v = alphabet.find(c);
        // Padding and line breaks are not in the alphabet and are skipped.
        if (v == std::string::npos) continue;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    z_stream z{};
    // 15 is the largest window, and adding 32 lets zlib detect a gzip or zlib header by itself.
    inflateInit2(&z, 15 + 32);
    // One pass must be enough: data that unpacks to more than 64 KiB does not reach Z_STREAM_END
    // and comes back empty.
    std::string out(1 << 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : std::string{};
}

TEST_F(GeneratedFiles, ParticlePlistsHoldTheFullKeySet) {
    pugi::xml_document gravity, radial;
    ASSERT_TRUE(gravity.load_file(out("glow.plist").c_str()));
    ASSERT_TRUE(radial.load_file(out("ring.plist").c_str()));
    const auto g = plistValues(gravity), r = plistValues(radial);
    // Both emitter types must carry the whole set, including keys that belong to the other type,
    // such as gravity in the radial one.
    for (const char* key : {"emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
                            "angle", "angleVariance", "sourcePositionx", "sourcePositiony", "sourcePositionVariancex",
                            "sourcePositionVariancey", "speed", "speedVariance", "gravityx", "gravityy",
                            "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
                            "tangentialAccelVariance", "maxRadius", "maxRadiusVariance", "minRadius",
                            "rotatePerSecond", "rotatePerSecondVariance", "startColorRed", "startColorAlpha",
                            "startColorVarianceBlue", "finishColorGreen", "finishColorVarianceAlpha",
                            "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
                            "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
                            "rotationEndVariance", "blendFuncSource", "blendFuncDestination", "textureFileName"}) {
        EXPECT_TRUE(g.count(key)) << key;
        EXPECT_TRUE(r.count(key)) << key;
    }
    EXPECT_EQ(g.at("emitterType").text().as_int(), 0);
    EXPECT_EQ(r.at("emitterType").text().as_int(), 1);
    EXPECT_EQ(g.at("maxParticles").text().as_int(), 50);
    // The manifest names no duration, so this is the generator's default; -1 means the emitter
    // does not stop.
    EXPECT_DOUBLE_EQ(g.at("duration").text().as_double(), -1);
    EXPECT_DOUBLE_EQ(g.at("gravityy").text().as_double(), -10);
    // 1 is GL_ONE, the destination factor of additive blending.
    EXPECT_EQ(g.at("blendFuncDestination").text().as_int(), 1);
    EXPECT_DOUBLE_EQ(r.at("maxRadius").text().as_double(), 100);
    EXPECT_EQ(std::string(r.at("textureFileName").text().get()), "dot.png");
    // ring.plist names a texture, so nothing is embedded; glow.plist names none and carries its
    // own.
    EXPECT_FALSE(r.count("textureImageData"));

    // The embedded texture is a gzip'd PNG in base64, as readers expect.
    const std::string data = g.at("textureImageData").text().get();
    EXPECT_EQ(data.rfind("H4sI", 0), 0u);
    const std::string png = inflateBase64(data);
    // The stream reads png in place, so png must outlive it; the 1 in the next call closes the
    // stream. If unpacking failed, png is empty, and both the stream and the loaded surface are
    // null, which the assertion reports.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Surface texture{IMG_Load_RW(rw, 1)};
    ASSERT_NE(texture.surface, nullptr);
    EXPECT_EQ(texture.surface->w, 32);
}

TEST_F(GeneratedFiles, SoundsAndFontsHoldRealData) {
    const std::string effect = read("common pick.mp3");
    ASSERT_GT(effect.size(), 100u);
    // MP3 frames, or WAV when lame is missing (the mixer reads both by content).
    const bool mp3 = static_cast<unsigned char>(effect[0]) == 0xFF || effect.rfind("ID3", 0) == 0;
    EXPECT_TRUE(mp3 || effect.rfind("RIFF", 0) == 0);
    // Spoken, not taken for an option: espeak-ng writes 22050 Hz, the fallback tone 44100 Hz.
    const std::string voice = read("-Let's go.wav");
    // A plain WAV header has its sample rate at bytes 24 to 27, low byte first. The low two are
    // enough for the rates here: 0x22 and 0x56 give 0x5622 = 22050.
    ASSERT_GE(voice.size(), 28u);
    EXPECT_EQ(voice.rfind("RIFF", 0), 0u);
    const auto rate = static_cast<unsigned char>(voice[24]) | static_cast<unsigned char>(voice[25]) << 8;
    if (toolOnPath("espeak-ng")) {
        EXPECT_EQ(rate, 22050);
    }
    const std::string font = read("arialbd.ttf");
    ASSERT_GE(font.size(), 4u);
    // The length is given because the literal starts with a zero byte and would otherwise make an
    // empty string. The bytes 00 01 00 00 open a TrueType file.
    EXPECT_EQ(font.substr(0, 4), std::string("\0\1\0\0", 4));
}

}  // namespace
}  // namespace assetgen
