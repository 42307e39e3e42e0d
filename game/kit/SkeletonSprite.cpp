/*
 * Makes a sprite a child of a skeleton node and copies a bone's transform onto it each frame. The
 * skeleton forms of create() run initWithFile(), which stores the skeleton and schedules update();
 * following starts only after AttachBone() has found a bone. Because the sprite is the skeleton's
 * child, the bone's coordinates can be used directly as its position.
 */
#include "game/kit/SkeletonSprite.h"

#include "engine/scene/Factory.h"
#include "engine/scene/Texture.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

namespace {

// Dereferences the skeleton unchecked, which is why both callers test it before creating anything.
SkeletonSprite* addedTo(stage::SkeletonNode* skeleton, SkeletonSprite* sprite) {
    if (sprite) skeleton->addChild(sprite, 0);
    return sprite;
}

}  // namespace

SkeletonSprite* SkeletonSprite::create(const std::string& file, stage::SkeletonNode* skeleton) {
    if (!skeleton) return nullptr;
    return addedTo(skeleton, stage::createInitialised<SkeletonSprite>(
                                 [&](SkeletonSprite& sprite) { return sprite.initWithFile(file, skeleton); }));
}

SkeletonSprite* SkeletonSprite::create(const std::string& file, const stage::Rect& rect,
                                       stage::SkeletonNode* skeleton) {
    if (!skeleton) return nullptr;
    return addedTo(skeleton, stage::createInitialised<SkeletonSprite>(
                                 [&](SkeletonSprite& sprite) { return sprite.initWithFile(file, rect, skeleton); }));
}

SkeletonSprite* SkeletonSprite::create() {
    // Runs only the base node set-up: no texture, no skeleton and no scheduled update, so
    // AttachBone() on such a sprite finds no bone.
    return stage::createInitialised<SkeletonSprite>([](SkeletonSprite& sprite) { return sprite.Node::init(); });
}

bool SkeletonSprite::initWithFile(const std::string& file, stage::SkeletonNode* skeleton) {
    stage::Texture2D* texture = stage::TextureCache::instance().addImage(file);
    if (!texture) return false;
    // The whole picture is the rectangle, from the origin to the texture's size; the other
    // overload does the remaining work.
    return initWithFile(file, stage::Rect(stage::Vec2::ZERO, texture->getContentSize()), skeleton);
}

bool SkeletonSprite::initWithFile(const std::string& file, const stage::Rect& rect, stage::SkeletonNode* skeleton) {
    stage::Texture2D* texture = stage::TextureCache::instance().addImage(file);
    if (!texture || !skeleton) return false;
    skeleton_ = skeleton;
    if (!initWithTexture(texture, rect)) return false;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const std::string& name) {
    boneName_ = name;
    attached_ = true;
    // A failed lookup clears any earlier bone, so update() returns early and the sprite keeps its
    // last transform.
    bone_ = skeleton_ ? skeleton_->findBone(name) : nullptr;
}

void SkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY) {
    // The scale and rotation offsets of an earlier attachment stay in force with this form.
    AttachBone(name);
    SetOffsetPosition(offsetX, offsetY);
}

void SkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY, float offsetScaleX,
                                float offsetScaleY, float offsetRotation) {
    AttachBone(name, offsetX, offsetY);
    offsetScaleX_ = offsetScaleX;
    offsetScaleY_ = offsetScaleY;
    offsetRotation_ = offsetRotation;
}

void SkeletonSprite::SetOffsetPosition(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
}

void SkeletonSprite::update(float) {
    if (!attached_ || !bone_) return;
    // Scale offsets are added, so the neutral value is 0, not 1: a bone at 1.0 with an offset of
    // 0.2 gives 1.2.
    if (followScale_) setScale(bone_->scaleX + offsetScaleX_, bone_->scaleY + offsetScaleY_);
    // A bone at 30 degrees with an offset of 10 gives 10 - 30 = -20.
    if (followRotation_) setRotation(offsetRotation_ - bone_->rotation);
    if (followPosition_) setPosition(bone_->worldX + offsetX_, bone_->worldY + offsetY_);
}

}  // namespace game
