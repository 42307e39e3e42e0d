/*
 * Turns the parsed top dict of a particle file into an EmitterConfig. Plain numbers go through one
 * table that pairs each key with the field it fills; settings that need a range, a choice or a
 * fallback are read one by one after that. Lookups and warnings pass through KeyReader, which puts
 * the source name in front of each message. The emission rate is derived, so it has to come after
 * both the lifespan and the particle count are known. Bad values are logged and replaced, and the
 * caller gets a config in each case.
 */
#include "engine/particle/EmitterConfig.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/particle/Plist.h"

namespace stage {

namespace {

constexpr const char* kTag = "particle";

using FloatSetting = float& (*)(EmitterConfig&);
// One row of the table below. The setting is a plain function that returns a reference into the
// config it is given, so one loop can write to nested fields such as lifespan.base and
// startColor.r alike.
struct FloatKey {
    const char* key;
    FloatSetting setting;
};

// Every plain number of the key set and where it goes.
constexpr FloatKey kFloatKeys[] = {
    {"duration", [](EmitterConfig& c) -> float& { return c.duration; }},
    {"particleLifespan", [](EmitterConfig& c) -> float& { return c.lifespan.base; }},
    {"particleLifespanVariance", [](EmitterConfig& c) -> float& { return c.lifespan.variance; }},
    {"angle", [](EmitterConfig& c) -> float& { return c.angle.base; }},
    {"angleVariance", [](EmitterConfig& c) -> float& { return c.angle.variance; }},
    {"sourcePositionx", [](EmitterConfig& c) -> float& { return c.sourcePosition.x; }},
    {"sourcePositiony", [](EmitterConfig& c) -> float& { return c.sourcePosition.y; }},
    {"sourcePositionVariancex", [](EmitterConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", [](EmitterConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"speed", [](EmitterConfig& c) -> float& { return c.speed.base; }},
    {"speedVariance", [](EmitterConfig& c) -> float& { return c.speed.variance; }},
    {"gravityx", [](EmitterConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", [](EmitterConfig& c) -> float& { return c.gravity.y; }},
    {"radialAcceleration", [](EmitterConfig& c) -> float& { return c.radialAcceleration.base; }},
    {"radialAccelVariance", [](EmitterConfig& c) -> float& { return c.radialAcceleration.variance; }},
    {"tangentialAcceleration", [](EmitterConfig& c) -> float& { return c.tangentialAcceleration.base; }},
    {"tangentialAccelVariance", [](EmitterConfig& c) -> float& { return c.tangentialAcceleration.variance; }},
    // The names are historical: the "max" radius is where a particle starts, the "min" where it ends.
    {"maxRadius", [](EmitterConfig& c) -> float& { return c.startRadius.base; }},
    {"maxRadiusVariance", [](EmitterConfig& c) -> float& { return c.startRadius.variance; }},
    {"minRadius", [](EmitterConfig& c) -> float& { return c.endRadius.base; }},
    {"minRadiusVariance", [](EmitterConfig& c) -> float& { return c.endRadius.variance; }},
    {"rotatePerSecond", [](EmitterConfig& c) -> float& { return c.rotatePerSecond.base; }},
    {"rotatePerSecondVariance", [](EmitterConfig& c) -> float& { return c.rotatePerSecond.variance; }},
    {"startColorRed", [](EmitterConfig& c) -> float& { return c.startColor.r; }},
    {"startColorGreen", [](EmitterConfig& c) -> float& { return c.startColor.g; }},
    {"startColorBlue", [](EmitterConfig& c) -> float& { return c.startColor.b; }},
    {"startColorAlpha", [](EmitterConfig& c) -> float& { return c.startColor.a; }},
    {"startColorVarianceRed", [](EmitterConfig& c) -> float& { return c.startColorVariance.r; }},
    {"startColorVarianceGreen", [](EmitterConfig& c) -> float& { return c.startColorVariance.g; }},
    {"startColorVarianceBlue", [](EmitterConfig& c) -> float& { return c.startColorVariance.b; }},
    {"startColorVarianceAlpha", [](EmitterConfig& c) -> float& { return c.startColorVariance.a; }},
    {"finishColorRed", [](EmitterConfig& c) -> float& { return c.finishColor.r; }},
    {"finishColorGreen", [](EmitterConfig& c) -> float& { return c.finishColor.g; }},
    {"finishColorBlue", [](EmitterConfig& c) -> float& { return c.finishColor.b; }},
    {"finishColorAlpha", [](EmitterConfig& c) -> float& { return c.finishColor.a; }},
    {"finishColorVarianceRed", [](EmitterConfig& c) -> float& { return c.finishColorVariance.r; }},
    {"finishColorVarianceGreen", [](EmitterConfig& c) -> float& { return c.finishColorVariance.g; }},
    {"finishColorVarianceBlue", [](EmitterConfig& c) -> float& { return c.finishColorVariance.b; }},
    {"finishColorVarianceAlpha", [](EmitterConfig& c) -> float& { return c.finishColorVariance.a; }},
    {"startParticleSize", [](EmitterConfig& c) -> float& { return c.startSize.base; }},
    {"startParticleSizeVariance", [](EmitterConfig& c) -> float& { return c.startSize.variance; }},
    {"finishParticleSize", [](EmitterConfig& c) -> float& { return c.finishSize.base; }},
    {"finishParticleSizeVariance", [](EmitterConfig& c) -> float& { return c.finishSize.variance; }},
    {"rotationStart", [](EmitterConfig& c) -> float& { return c.rotationStart.base; }},
    {"rotationStartVariance", [](EmitterConfig& c) -> float& { return c.rotationStart.variance; }},
    {"rotationEnd", [](EmitterConfig& c) -> float& { return c.rotationEnd.base; }},
    {"rotationEndVariance", [](EmitterConfig& c) -> float& { return c.rotationEnd.variance; }},
};

constexpr uint32_t kBlendFactors[] = {
    BlendFunc::ZERO,      BlendFunc::ONE,         BlendFunc::SRC_COLOR,           BlendFunc::ONE_MINUS_SRC_COLOR,
    BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA, BlendFunc::DST_ALPHA,   BlendFunc::ONE_MINUS_DST_ALPHA,
    BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_DST_COLOR,
    0x0308,  // SRC_ALPHA_SATURATE
};

// Borrows the dict and the source name without copying either, so a reader must not outlive them;
// fromPlist keeps it as a local.
class KeyReader {
public:
    KeyReader(const PlistValue& dict, std::string_view sourceName) : dict_(dict), sourceName_(sourceName) {}

    // The key's number; nullopt when absent, or (logged) when it is not a number.
    std::optional<double> number(const char* key) const {
        const PlistValue* value = dict_.find(key);
        if (!value) return std::nullopt;
        std::optional<double> n = value->number();
        // The value comes from the file, so it is escaped and cut to 40 bytes before it reaches
        // the log. An absent key returned earlier, without a warning.
        if (!n) warn(formatString("%s is not a number (\"%s\"); default kept", key, printable(value->text, 40).c_str()));
        return n;
    }

    bool has(const char* key) const { return dict_.find(key) != nullptr; }

    // The key's text; "" when absent or not a string.
    std::string text(const char* key) const {
        const PlistValue* value = dict_.find(key);
        return value && value->type == PlistValue::Type::String ? value->text : std::string();
    }

    void warn(const std::string& message) const {
        // The message goes in as an argument, not as the format, because it can quote file text
        // and a % in it must not be read as a conversion. The name is a string_view, which need
        // not end in a zero byte, hence the explicit length.
        Log::warning(kTag, "\"%.*s\": %s", static_cast<int>(sourceName_.size()), sourceName_.data(), message.c_str());
    }

private:
    const PlistValue& dict_;
    std::string_view sourceName_;
};

// Keeps absurd file values finite once they are floats.
float toFloat(double value) {
    // Converting a double outside float's range is undefined in C++, so the clamp comes before the
    // cast: 1e300 becomes FLT_MAX, about 3.4e38.
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int readMaxParticles(const KeyReader& keys) {
    // Asked separately because number() is silent about an absent key, and a missing count
    // deserves a warning here. A count that is present but not a number has been logged by
    // number() itself.
    if (!keys.has("maxParticles")) {
        keys.warn("maxParticles is missing; the system shows nothing");
        return 0;
    }
    std::optional<double> count = keys.number("maxParticles");
    if (!count) return 0;
    // The cap is tested on the double, before the cast, since a huge value would not fit an int.
    // 20000 gives 10000, 250.9 is cut to 250, and 0.5 falls under the next test and gives 0.
    if (*count > EmitterConfig::kMostParticles) {
        keys.warn(formatString("maxParticles %.0f is capped at %d", *count, EmitterConfig::kMostParticles));
        return EmitterConfig::kMostParticles;
    }
    if (*count < 1) {
        keys.warn(formatString("maxParticles is %g; the system shows nothing", *count));
        return 0;
    }
    return static_cast<int>(*count);
}

uint32_t readBlendFactor(const KeyReader& keys, const char* key, uint32_t fallback) {
    std::optional<double> factor = keys.number(key);
    if (!factor) return fallback;
    // The comparison is made in double, so the number must match a listed factor exactly: 776 is
    // accepted as 0x0308, while 776.5 is reported and the fallback is used.
    for (uint32_t known : kBlendFactors)
        if (*factor == known) return known;
    keys.warn(formatString("%s %g is not a blend factor; default kept", key, *factor));
    return fallback;
}

}  // namespace

EmitterConfig EmitterConfig::fromPlist(const PlistValue& dict, std::string_view sourceName) {
    EmitterConfig config;
    KeyReader keys(dict, sourceName);
    // The defaults already describe an emitter with no particles and a rate of 0, so the untouched
    // config can be returned.
    if (dict.type != PlistValue::Type::Dict) {
        keys.warn("the top value is not a dict; the system shows nothing");
        return config;
    }

    // A field is written only when its key holds a number; otherwise the default from the struct
    // stays. Duration and lifespan are used further down, so this loop runs first.
    for (const FloatKey& entry : kFloatKeys)
        if (std::optional<double> value = keys.number(entry.key)) entry.setting(config) = toFloat(*value);

    // Gravity is the struct's default, so 0 and an absent key need no assignment.
    if (std::optional<double> type = keys.number("emitterType")) {
        if (*type == 1)
            config.mode = EmitterMode::Radial;
        else if (*type != 0)
            keys.warn(formatString("emitterType %g is neither 0 (gravity) nor 1 (radial); gravity used", *type));
    }
    config.maxParticles = readMaxParticles(keys);
    // Each factor falls back on its own: a bad source factor leaves a good destination factor in
    // force.
    config.blend.src = readBlendFactor(keys, "blendFuncSource", config.blend.src);
    config.blend.dst = readBlendFactor(keys, "blendFuncDestination", config.blend.dst);
    if (std::optional<double> flipped = keys.number("yCoordFlipped")) config.yCoordFlipped = *flipped < 0 ? -1 : 1;
    // Any negative duration becomes the one endless value, so -5 is stored as -1. Zero is kept as
    // a real duration.
    if (config.duration < 0) config.duration = kEndless;

    // Effects made with the designer tool only look right when the rate comes from the pool size and
    // the lifetime; the file's own emissionRate is ignored on purpose.
    if (config.lifespan.base > 0) {
        // At this rate births balance deaths just as the pool is full: 500 particles with a
        // lifespan of 2 seconds give 250 births per second, and 250 times 2 is 500 alive. The
        // variance is left out of the sum.
        config.emissionRate = static_cast<float>(config.maxParticles) / config.lifespan.base;
    } else if (config.maxParticles > 0) {
        // The rate keeps its default of 0. A count of 0 is not reported here because
        // readMaxParticles has led to a warning on each path that returns it.
        keys.warn("particleLifespan is 0; nothing is emitted");
    }

    config.configName = keys.text("configName");
    config.textureFileName = keys.text("textureFileName");
    config.textureImageData = keys.text("textureImageData");
    return config;
}

}  // namespace stage
