/*
 * Builds two node arrangements for the folder's scenes: a shadow hung under an owner, and the
 * standing girl with that shadow and one outfit showing.
 */
#include "game/levels/conflict/ChainNodes.h"

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"

namespace game {

namespace {

constexpr int kGirlTrack = 1;
constexpr const char* kCollegeOutfit = "27";
constexpr const char* kOtherOutfits[] = {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"};

}  // namespace

stage::Sprite* addShadow(stage::Node* owner, const std::string& file, const DesignPlace& place, float scale) {
    stage::Sprite* shadow = createSprite(owner, file, fitted(place), -1);
    shadow->setScale(scale);
    return shadow;
}

stage::SkeletonNode* addStandingGirl(stage::Node* parent, const DesignPlace& place, float scale, const char* idle,
                                     const DesignPlace& shadowPlace) {
    stage::SkeletonNode* girl =
        createSkeletonAnimation(parent, kStandingGirlJson, kStandingGirlAtlas, 1.0f, fitted(place), 0);
    girl->setAnimation(kGirlTrack, idle, true);
    girl->setScale(scale);
    // The shadow is the girl's child, so her scale multiplies its own: at 0.65 the 1.5 shadow ends
    // up 0.975 of its picture's size.
    addShadow(girl, kGirlShadow, shadowPlace, kGirlShadowScale);
    ShowSlot(girl, kCollegeOutfit);
    // An outfit slot missing from this list keeps its state and could show over "27".
    for (const char* outfit : kOtherOutfits) HideSlot(girl, outfit);
    return girl;
}

}  // namespace game
