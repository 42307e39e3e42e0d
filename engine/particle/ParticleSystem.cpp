/*
 * Joins an emitter, a quad builder and a texture into a scene node. Both ways of creating a system
 * end in initWithConfig, which installs a fresh emitter and schedules update; each update then
 * gives the emitter the birth point in the parent's space. For drawing, collectDrawing must run
 * before draw, because it stores the parent transform from which draw builds its quads.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particle/ParticleTexture.h"
#include "engine/particle/Plist.h"
#include "engine/platform/Files.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Texture.h"

namespace stage {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createInitialised<ParticleSystem>([&](ParticleSystem& system) { return system.initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithConfig(const EmitterConfig& config, Texture2D* texture) {
    return createInitialised<ParticleSystem>(
        [&](ParticleSystem& system) { return system.initWithConfig(config, texture); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    fileName_ = plistFile;
    std::optional<std::string> text = Files::instance().readText(plistFile);
    std::string error;
    // readPlist hands its reason back in `error` instead of logging it, so a broken file gives one
    // log line; for a file that could not be read, `error` stays empty.
    std::optional<PlistValue> plist = text ? readPlist(*text, plistFile, &error) : std::nullopt;
    if (!plist) {
        Log::missing("particle", plistFile, error);
        // Already finished, as a burst would be by now: one that removes itself on finishing goes.
        if (!initWithConfig(EmitterConfig{}, nullptr)) return false;
        // Has to follow initWithConfig, which replaces the emitter with a new, active one.
        stopSystem();
        return true;
    }
    EmitterConfig config = EmitterConfig::fromPlist(*plist, plistFile);
    Texture2D* texture = config.maxParticles > 0 ? loadParticleTexture(config, plistFile) : nullptr;
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const EmitterConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    emitter_ = ParticleEmitter(config);
    texture_ = texture;
    if (!texture_ && config.maxParticles > 0) texture_ = whiteDotTexture();
    setPosition(config.sourcePosition);
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    config().maxParticles = std::clamp(count, 0, EmitterConfig::kMostParticles);
}

BlendFunc ParticleSystem::drawnBlendFunc() const {
    // Pictures are premultiplied on load and particle colours in the quads, so plain alpha always draws
    // premultiplied, with or without a texture.
    if (config().blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) return BlendFunc::ALPHA_PREMULTIPLIED;
    return config().blend;
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, getNodeToParentTransform().apply(Vec2::ZERO), Random::shared());
    // Removal comes last: the parent may hold the only reference, and then no member can be
    // touched afterwards.
    if (autoRemoveOnFinish_ && emitter_.isFinished() && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::collectDrawing(DrawList& list, const AffineTransform& parentToWorld) {
    // Kept because draw needs the parent's transform apart from the node's own: birth origins go
    // through the parent's alone, offsets and sizes through both.
    parentToWorld_ = parentToWorld;
    Node::collectDrawing(list, parentToWorld);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform&) {
    if (emitter_.particleCount() == 0) return;
    const Color4F opacity{1.0f, 1.0f, 1.0f, getDisplayedOpacity() / 255.0f};
    quads_.build(emitter_.particles(), parentToWorld_, getNodeToParentTransform(), opacity);

    DrawCommand command;
    command.texture = texture_.get();
    command.blend = drawnBlendFunc();
    // These pointers lead into quads_, whose storage the next build may reallocate.
    command.vertices = quads_.vertices().data();
    command.vertexCount = quads_.vertices().size();
    command.indices = quads_.indices().data();
    // Not indices().size(): after a frame of 100 quads, one of 10 still holds 600 indices but uses
    // 60.
    command.indexCount = quads_.indexCount();
    renderer.submit(command);
}

}  // namespace stage
