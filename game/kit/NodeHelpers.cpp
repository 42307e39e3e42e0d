/*
 * Creates sprites, backgrounds and particle systems and attaches them to a parent, with hit tests
 * and a number formatter alongside. The createSprite forms that take a file funnel into the one
 * with a Vec2 and a z, which shares placeSprite() with the texture form. Creators refuse a null
 * parent before making anything, and a failed creation returns nullptr with the parent unchanged.
 */
#include "game/kit/NodeHelpers.h"

#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"

namespace game {

namespace {

// Only layers (the screens and popups) are fitted to the window; a sprite under a sprite, label,
// skeleton or menu inherits its parent's scale instead.
void fitUnderLayer(stage::Sprite* sprite, const stage::Node* parent) {
    // The cast also succeeds for subclasses of Layer, so a parent's actual type decides this, not
    // the type of the pointer passed in.
    if (!dynamic_cast<const stage::Layer*>(parent)) return;
    ScreenFit fit = currentFit();
    sprite->setScale(fit.kx, fit.ky);
}

stage::Sprite* placeSprite(stage::Node* parent, stage::Sprite* sprite, const stage::Vec2& position, int z) {
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    fitUnderLayer(sprite, parent);
    parent->addChild(sprite, z);
    return sprite;
}

// True means the caller must stop; `what` only names the refused item in the log.
bool refuseOrphan(const stage::Node* parent, const std::string& what) {
    if (parent) return false;
    stage::Log::error("kit", "%s: no parent to add it to", what.c_str());
    return true;
}

}  // namespace

stage::Sprite* createSprite(stage::Node* parent, const std::string& file, float x, float y) {
    return createSprite(parent, file, stage::Vec2{x, y}, 0);
}

stage::Sprite* createSprite(stage::Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, stage::Vec2{x, y}, z);
}

stage::Sprite* createSprite(stage::Node* parent, const std::string& file, const stage::Vec2& position) {
    return createSprite(parent, file, position, 0);
}

stage::Sprite* createSprite(stage::Node* parent, const std::string& file, const stage::Vec2& position, int z) {
    if (refuseOrphan(parent, file)) return nullptr;
    return placeSprite(parent, stage::Sprite::create(file), position, z);
}

stage::Sprite* createSprite(stage::Node* parent, stage::Texture2D* texture, float x, float y, int z) {
    // The parent is tested first, so a null parent is logged even when the texture is null too; a
    // null texture alone is refused silently.
    if (refuseOrphan(parent, "sprite on a texture") || !texture) return nullptr;
    stage::Sprite* sprite = placeSprite(parent, stage::Sprite::createWithTexture(texture), {x, y}, 0);
    if (sprite) sprite->setLocalZOrder(z);
    return sprite;
}

stage::Sprite* createBackground(stage::Node* parent, const std::string& file, const char* tallScreenFile) {
    if (refuseOrphan(parent, file)) return nullptr;
    bool tall = tallScreenFile && isIphone5;
    stage::Sprite* sprite = stage::Sprite::create(tall ? std::string(tallScreenFile) : file);
    if (!sprite) return nullptr;
    sprite->setPosition(windowCentre());
    // Unlike createSprite, the fit is applied whatever kind of node the parent is. A tall picture
    // keeps its own scale.
    if (!tall) {
        ScreenFit fit = currentFit();
        sprite->setScale(fit.kx, fit.ky);
    }
    parent->addChild(sprite, 0);
    return sprite;
}

stage::ParticleSystem* AddParticle(stage::Node* parent, const std::string& file, const stage::Vec2& position,
                                   bool stopNow, bool autoRemove, int z) {
    if (refuseOrphan(parent, file)) return nullptr;
    stage::ParticleSystem* system = stage::ParticleSystem::create(file);
    if (!system) return nullptr;
    system->setPosition(position);
    parent->addChild(system, z);
    system->setAutoRemoveOnFinish(autoRemove);
    // Stopping comes after the system is in the tree and its auto-remove flag is set, so both
    // settings are in place when emission ends.
    if (stopNow) system->stopSystem();
    return system;
}

bool boxContains(const stage::Node* node, const stage::Vec2& point) {
    return node && node->getBoundingBox().containsPoint(point);
}

bool isObjectIntersect(const stage::Vec2& point, stage::Node* node, stage::Node* space) {
    if (!node || !space) return false;
    stage::Rect box = node->getBoundingBox();
    if (node->getParent() == space) return box.containsPoint(point);
    stage::Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent does the conversion to world;
    // without a parent the position is taken as world already.
    stage::Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    stage::Vec2 seen = space->convertToNodeSpace(world);
    float width = box.size.width, height = box.size.height;
    // Seen at (100, 50) with a 40 by 20 box, the node is hit for x from 80 to 120 and y from 40 to
    // 60, whatever its anchor.
    return stage::Rect(seen.x - width / 2.0f, seen.y - height / 2.0f, width, height).containsPoint(point);
}

// The format must consume exactly one int, as nothing checks it; a null format gives an empty
// string.
std::string getFormatedString(const char* format, int value) {
    return format ? stage::formatString(format, value) : std::string();
}

}  // namespace game
