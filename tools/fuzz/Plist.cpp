// Property-list reader and particle-config builder on arbitrary bytes, with a few simulation
// steps and quad building on whatever config comes out, and the embedded-picture unpacker.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particle/EmbeddedPicture.h"
#include "engine/particle/EmitterConfig.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleQuads.h"
#include "engine/particle/Plist.h"

using namespace stage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The static initializer runs on the first input only, so echo is already off before anything
    // is parsed.
    static const bool quiet = [] {
        Log::setEchoToStderr(false);
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<PlistValue> plist = readPlist(text, "fuzz.plist");
    // Input that yields no property list ends here, since the dereference below needs a value.
    if (!plist) return 0;
    EmitterConfig config = EmitterConfig::fromPlist(*plist, "fuzz.plist");
    std::string why;
    // The result and why are both ignored: a picture that can't be unpacked doesn't end the run.
    if (!config.textureImageData.empty()) unpackEmbeddedPicture(config.textureImageData, why);

    ParticleEmitter emitter(config);
    ParticleQuads quads;
    // A fixed seed makes the same input repeat the same simulation.
    Random random(1);
    // The steps cover no elapsed time, a normal frame, a jump of six frames (0.1 s) and a normal
    // frame again.
    for (float dt : {0.0f, 1.0f / 60.0f, 0.1f, 1.0f / 60.0f}) {
        emitter.update(dt, {1.0f, 2.0f}, random);
        // The same quads object is rebuilt after each step, under a transform that doubles x and
        // flips y.
        quads.build(emitter.particles(), AffineTransform::IDENTITY, AffineTransform::scale(2.0f, -1.0f),
                    Color4F::WHITE);
    }
    // Stopping comes before one more update, so that a stopped emitter is also stepped before the
    // reset.
    emitter.stop();
    emitter.update(1.0f / 60.0f, {}, random);
    emitter.reset();
    return 0;
}
