// A particle effect on stage: the emitter of a particle file, advanced by the node's own update
// (so pausing the node freezes it) and drawn as one batch of quads.
//
// Particles are born at the system's position and then keep to where they were born, in the
// parent's space: moving the system moves only where new ones appear. The system's scale and
// rotation still apply to every live particle's offset and size.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/particle/EmitterConfig.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleQuads.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace stage {

class Texture2D;

class ParticleSystem : public Node {
public:
    // Starts at the file's source position. A missing or broken file is reported once
    // (Log::missing("particle", file)) and gives an empty system that shows nothing; nullptr only
    // when out of memory.
    static ParticleSystem* create(const std::string& plistFile);
    // A system from settings made in code; without a texture it draws the white dot.
    static ParticleSystem* createWithConfig(const EmitterConfig& config, Texture2D* texture = nullptr);

    // Emission stops; live particles finish their lives.
    void stopSystem() { emitter_.stop(); }
    // Starts again from the beginning: live particles vanish, the duration counts afresh.
    void resetSystem() { emitter_.reset(); }
    bool isActive() const { return emitter_.isActive(); }
    // Inactive with no particles left.
    bool isFinished() const { return emitter_.isFinished(); }
    // Once finished, the system removes itself from its parent (with cleanup).
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    std::size_t getParticleCount() const { return emitter_.particleCount(); }

    // Settings; changes apply to particles born afterwards.
    float getDuration() const { return config().duration; }
    void setDuration(float seconds) { config().duration = seconds; }
    float getEmissionRate() const { return config().emissionRate; }
    void setEmissionRate(float perSecond) { config().emissionRate = perSecond; }
    // The pool size, capped at EmitterConfig::kMostParticles.
    int getTotalParticles() const { return config().maxParticles; }
    void setTotalParticles(int count);
    float getLife() const { return config().lifespan.base; }
    void setLife(float seconds) { config().lifespan.base = seconds; }
    float getLifeVar() const { return config().lifespan.variance; }
    void setLifeVar(float seconds) { config().lifespan.variance = seconds; }
    float getAngle() const { return config().angle.base; }
    void setAngle(float degrees) { config().angle.base = degrees; }
    float getSpeed() const { return config().speed.base; }
    void setSpeed(float pointsPerSecond) { config().speed.base = pointsPerSecond; }
    const Vec2& getGravity() const { return config().gravity; }
    void setGravity(const Vec2& gravity) { config().gravity = gravity; }
    const Vec2& getPosVar() const { return config().sourcePositionVariance; }
    void setPosVar(const Vec2& variance) { config().sourcePositionVariance = variance; }
    float getStartSize() const { return config().startSize.base; }
    void setStartSize(float size) { config().startSize.base = size; }
    float getEndSize() const { return config().finishSize.base; }
    void setEndSize(float size) { config().finishSize.base = size; }
    const Color4F& getStartColor() const { return config().startColor; }
    void setStartColor(const Color4F& color) { config().startColor = color; }
    const Color4F& getEndColor() const { return config().finishColor; }
    void setEndColor(const Color4F& color) { config().finishColor = color; }
    // Everything the file set, for what has no setter of its own.
    const EmitterConfig& config() const { return emitter_.config(); }
    EmitterConfig& config() { return emitter_.config(); }
    const ParticleEmitter& emitter() const { return emitter_; }

    // The blend as the file names it. Pictures and particle colours are premultiplied here, so
    // the file's plain alpha blending (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) draws as
    // (ONE, ONE_MINUS_SRC_ALPHA); every other pair draws as written.
    const BlendFunc& getBlendFunc() const { return config().blend; }
    void setBlendFunc(const BlendFunc& blend) { config().blend = blend; }
    BlendFunc drawnBlendFunc() const;

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    // The particle file as the game named it ("" for a system made in code).
    const std::string& getFileName() const { return fileName_; }
    std::string getSourceFileName() const override { return fileName_; }

    void update(float dt) override;
    void collectDrawing(DrawList& list, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Public so that the factory helper can build it; use create().
    ParticleSystem() = default;

    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const EmitterConfig& config, Texture2D* texture);

private:
    ParticleEmitter emitter_;
    ParticleQuads quads_;
    RefPtr<Texture2D> texture_;
    std::string fileName_;
    AffineTransform parentToWorld_;  // from the last drawing: where birth origins are drawn
    bool autoRemoveOnFinish_ = false;
};

}  // namespace stage
