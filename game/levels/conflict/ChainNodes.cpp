#include "game/levels/conflict/ChainNodes.h"

#include "engine/scene/Sprite.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"

namespace game {

namespace {

constexpr const char* kCollegeOutfit = "27";
constexpr const char* kOtherOutfits[] = {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"};

}  // namespace

stage::Sprite* addSprite(stage::Node* parent, const std::string& file, const stage::Vec2& place, int z) {
    stage::Sprite* sprite = stage::Sprite::create(file);
    sprite->setPosition(place);
    parent->addChild(sprite, z);
    return sprite;
}

stage::Sprite* addAtWindowCentre(stage::Node* parent, const std::string& file, int z) {
    stage::Size window = windowSize();
    return addSprite(parent, file, {window.width / 2.0f, window.height / 2.0f}, z);
}

stage::Sprite* addShadow(stage::Node* owner, const std::string& file, const DesignPlace& place, float scale) {
    stage::Sprite* shadow = createSprite(owner, file, fitted(place), -1);
    shadow->setScale(scale);
    return shadow;
}

void wearCollegeOutfit(stage::SkeletonNode* girl) {
    ShowSlot(girl, kCollegeOutfit);
    for (const char* outfit : kOtherOutfits) HideSlot(girl, outfit);
}

}  // namespace game
