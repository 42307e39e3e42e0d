/*
 * Checks how a particle property list becomes an EmitterConfig. The helpers wrap key and value
 * entries in a minimal document, parse it with readPlist and pass the result to
 * EmitterConfig::fromPlist; a LogCapture alongside shows what was reported. Good files must stay
 * silent, while bad values are logged and replaced so that a usable config always comes back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particle/EmitterConfig.h"
#include "engine/particle/Plist.h"
#include "LogCapture.h"

using namespace stage;
using stage::testing::LogCapture;

namespace {

// Adds the outer document, so a test lists only its entries. They go in unescaped and must be
// valid XML themselves.
std::string plistOf(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// Uses EXPECT_TRUE because the ASSERT macros work only in functions that return void. If parsing
// fails, the test is marked as failed and goes on with a default config instead of reading an
// empty result.
EmitterConfig configOf(const std::string& entries) {
    auto plist = readPlist(plistOf(entries), "test.plist");
    EXPECT_TRUE(plist);
    return plist ? EmitterConfig::fromPlist(*plist, "test.plist") : EmitterConfig{};
}

}  // namespace

// Most values differ from one another, so a key read into the wrong field shows up.
TEST(EmitterConfig, MapsTheKeySetIncludingTheHistoricalRadiusNames) {
    LogCapture log;
    EmitterConfig c = configOf(R"(
        <key>configName</key><string>steam</string>
        <key>emitterType</key><integer>1</integer>
        <key>maxParticles</key><real>30</real>
        <key>duration</key><real>-1.0</real>
        <key>particleLifespan</key><integer>2</integer>
        <key>particleLifespanVariance</key><real>0.5</real>
        <key>angle</key><real>90</real>
        <key>angleVariance</key><integer>10</integer>
        <key>sourcePositionx</key><real>160</real><key>sourcePositiony</key><real>240</real>
        <key>sourcePositionVariancex</key><real>5</real><key>sourcePositionVariancey</key><real>6</real>
        <key>speed</key><real>100</real><key>speedVariance</key><real>20</real>
        <key>gravityx</key><real>1</real><key>gravityy</key><real>-2</real>
        <key>radialAcceleration</key><real>3</real><key>radialAccelVariance</key><real>4</real>
        <key>tangentialAcceleration</key><real>5</real><key>tangentialAccelVariance</key><real>6</real>
        <key>maxRadius</key><real>100</real><key>maxRadiusVariance</key><real>7</real>
        <key>minRadius</key><real>10</real><key>minRadiusVariance</key><real>8</real>
        <key>rotatePerSecond</key><real>45</real><key>rotatePerSecondVariance</key><real>9</real>
        <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
        <key>startColorBlue</key><real>0.25</real><key>startColorAlpha</key><real>0.75</real>
        <key>startColorVarianceAlpha</key><real>0.1</real>
        <key>finishColorRed</key><real>0</real><key>finishColorGreen</key><real>0.1</real>
        <key>finishColorBlue</key><real>0.2</real><key>finishColorAlpha</key><real>0</real>
        <key>finishColorVarianceBlue</key><real>0.3</real>
        <key>startParticleSize</key><real>32</real><key>startParticleSizeVariance</key><real>4</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>rotationStart</key><real>10</real><key>rotationEndVariance</key><real>20</real>
        <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>steam.png</string>
        <key>textureImageData</key><string>H4sI</string>
        <key>yCoordFlipped</key><integer>-1</integer>
        <key>emissionRate</key><real>999</real>
        <key>rotationIsDir</key><true/>)");
    // The file also holds emissionRate and rotationIsDir; neither may cause a log line, although
    // the rate is not taken from the file.
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    EXPECT_EQ(c.configName, "steam");
    EXPECT_EQ(c.mode, EmitterMode::Radial);
    EXPECT_EQ(c.maxParticles, 30);
    // The -1.0 in the file means that emission does not end.
    EXPECT_EQ(c.duration, EmitterConfig::kEndless);
    EXPECT_EQ(c.lifespan.base, 2.0f);
    EXPECT_EQ(c.lifespan.variance, 0.5f);
    EXPECT_EQ(c.angle.variance, 10.0f);
    EXPECT_EQ(c.sourcePosition, Vec2(160, 240));
    EXPECT_EQ(c.sourcePositionVariance, Vec2(5, 6));
    EXPECT_EQ(c.speed.variance, 20.0f);
    EXPECT_EQ(c.gravity, Vec2(1, -2));
    EXPECT_EQ(c.radialAcceleration.variance, 4.0f);
    EXPECT_EQ(c.tangentialAcceleration.base, 5.0f);
    EXPECT_EQ(c.startRadius.base, 100.0f) << "maxRadius is where a particle starts";
    EXPECT_EQ(c.startRadius.variance, 7.0f);
    EXPECT_EQ(c.endRadius.base, 10.0f) << "minRadius is where it ends";
    EXPECT_EQ(c.endRadius.variance, 8.0f);
    EXPECT_EQ(c.rotatePerSecond.variance, 9.0f);
    EXPECT_EQ(c.startColor, Color4F(1, 0.5f, 0.25f, 0.75f));
    // Only the alpha variance is given; the channels left out stay at 0, without a log line.
    EXPECT_EQ(c.startColorVariance, Color4F(0, 0, 0, 0.1f));
    EXPECT_EQ(c.finishColor, Color4F(0, 0.1f, 0.2f, 0));
    EXPECT_EQ(c.finishColorVariance, Color4F(0, 0, 0.3f, 0));
    EXPECT_EQ(c.startSize.base, 32.0f);
    // -1 is not a size but a marker that the particle keeps the size it started with.
    EXPECT_EQ(c.finishSize.base, EmitterConfig::kSameAsStart);
    EXPECT_EQ(c.rotationStart.base, 10.0f);
    EXPECT_EQ(c.rotationEnd.variance, 20.0f);
    // The two factors, 770 and 1, are compared as a pair with the named blend mode.
    EXPECT_EQ(c.blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(c.textureFileName, "steam.png");
    EXPECT_EQ(c.textureImageData, "H4sI");
    EXPECT_EQ(c.yCoordFlipped, -1);
    // Worked out as 30 / 2 = 15, so the 999 in the file has no effect.
    EXPECT_EQ(c.emissionRate, 15.0f) << "maxParticles / particleLifespan, whatever the file says";
}

// These two keys are enough for an emitter that shows something: 10 particles / 1 s gives a rate
// of 10. Everything else falls back silently.
TEST(EmitterConfig, DefaultsForAbsentKeys) {
    LogCapture log;
    EmitterConfig c = configOf("<key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>");
    EXPECT_EQ(c.mode, EmitterMode::Gravity);
    EXPECT_EQ(c.duration, EmitterConfig::kEndless);
    EXPECT_EQ(c.yCoordFlipped, 1);
    EXPECT_EQ(c.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(c.emissionRate, 10.0f);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST(EmitterConfig, BadValuesAreLoggedAndLeaveAUsableConfig) {
    // One row holds the entries to try, the two resulting numbers, and a fragment of the expected
    // log line.
    struct Case {
        const char* entries;
        int maxParticles;
        float emissionRate;
        const char* logged;  // "" = nothing logged
    };
    // Added after each row's entries. A lifespan of 2 makes the expected rate half of the accepted
    // particle count.
    const std::string life = "<key>particleLifespan</key><real>2</real>";
    // Fractions are cut off, so 40.9 gives 40. Negative, empty, missing or non-numeric counts
    // become 0, and large ones stop at 10000. The rate follows the corrected count: 10000 / 2 =
    // 5000, not 10000000 / 2. 1e300 does not fit in an int at all and must still end at the cap.
    const Case cases[] = {
        {"<key>maxParticles</key><integer>40</integer>", 40, 20, ""},
        {"<key>maxParticles</key><real>40.9</real>", 40, 20, ""},
        {"<key>maxParticles</key><integer>0</integer>", 0, 0, "maxParticles is 0; the system shows nothing"},
        {"<key>maxParticles</key><integer>-5</integer>", 0, 0, "maxParticles is -5; the system shows nothing"},
        {"<key>maxParticles</key><integer></integer>", 0, 0, "maxParticles is 0"},
        {"<key>maxParticles</key><integer>10000000</integer>", 10000, 5000, "maxParticles 10000000 is capped at 10000"},
        {"<key>maxParticles</key><real>1e300</real>", 10000, 5000, "capped at 10000"},
        {"<key>maxParticles</key><string>many</string>", 0, 0, "maxParticles is not a number (\"many\")"},
        {"", 0, 0, "maxParticles is missing"},
        {"<key>maxParticles</key>", 0, 0, "\"maxParticles\" has no value"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // In the row with a key but no value, the lifespan key comes directly after it. The reader
        // has to notice two keys in a row and still read the lifespan.
        EmitterConfig config = configOf(c.entries + life);
        EXPECT_EQ(config.maxParticles, c.maxParticles) << c.entries;
        EXPECT_EQ(config.emissionRate, c.emissionRate) << c.entries;
        if (*c.logged) EXPECT_TRUE(log.has({c.logged})) << c.entries << "\n" << log.joined();
        else EXPECT_TRUE(log.lines().empty()) << c.entries << "\n" << log.joined();
    }
}

// All the faults sit in one file on purpose: each must be reported and fall back on its own,
// without stopping the values after it.
TEST(EmitterConfig, OtherBadValuesKeepTheirDefaultsWithALogLine) {
    LogCapture log;
    EmitterConfig c = configOf(R"(<key>maxParticles</key><integer>8</integer>
        <key>particleLifespan</key><real>0</real>
        <key>speed</key><string>fast</string>
        <key>gravityy</key><dict/>
        <key>emitterType</key><integer>7</integer>
        <key>blendFuncSource</key><integer>12345</integer>
        <key>blendFuncDestination</key><real>771.5</real>
        <key>duration</key><real>-5</real>)");
    EXPECT_EQ(c.emissionRate, 0.0f) << "a lifespan of 0 emits nothing rather than dividing by zero";
    // The line names the file as well as the key, so a bad value can be traced to its source.
    EXPECT_TRUE(log.has({"test.plist", "particleLifespan is 0; nothing is emitted"})) << log.joined();
    EXPECT_EQ(c.speed.base, 0.0f);
    EXPECT_TRUE(log.has({"speed is not a number (\"fast\")"})) << log.joined();
    EXPECT_TRUE(log.has({"gravityy is not a number"})) << log.joined();
    // 7 matches no known emitter type, so the mode stays at its default.
    EXPECT_EQ(c.mode, EmitterMode::Gravity);
    EXPECT_TRUE(log.has({"emitterType 7"})) << log.joined();
    // Both factors are invalid, and the result is the default pair rather than a mix of bad
    // numbers. 771.5 is refused, not rounded to a whole factor.
    EXPECT_EQ(c.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_TRUE(log.has({"blendFuncSource 12345 is not a blend factor"})) << log.joined();
    EXPECT_TRUE(log.has({"blendFuncDestination 771.5 is not a blend factor"})) << log.joined();
    // A duration of -5 is treated as endless too, not only the usual -1.
    EXPECT_EQ(c.duration, EmitterConfig::kEndless);

    // A second capture beside the first; it sees only lines written from here on, so the check
    // below cannot match an earlier message.
    LogCapture notADict;
    auto array = readPlist("<plist><array/></plist>", "array.plist");
    // An array at the root is a valid property list, so parsing succeeds and the refusal has to
    // come from fromPlist.
    ASSERT_TRUE(array);
    // The config that comes back has no particles, so a caller that goes on with it shows nothing.
    EXPECT_EQ(EmitterConfig::fromPlist(*array, "array.plist").maxParticles, 0);
    EXPECT_TRUE(notADict.has({"array.plist", "not a dict"}));
}
