/*
 * Squashes scenes to make room for a banner and carries the scale from scene to scene through the
 * settings store. storeStartRatios sets the stored ratio back to 1, so a squash left by an earlier
 * run does not carry over. After that either squash function scales the running scene and stores
 * the ratio, and applyScaleRatio, once installed as the hook, reads it for incoming scenes.
 */
#include "game/core/SceneRatio.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameState.h"

namespace game {

namespace {

constexpr const char* kRatioKey = "Scale_Ratio";
constexpr const char* kBannerAtBottomKey = "Ad_Gravity_Bottom";
constexpr int kBandZOrder = 10000;
// Squashed to 0.91 from the bottom, the frame's top falls from 1024 to about 932, and the band
// then reaches from there to about 1068, past the old top edge.
constexpr stage::Rect kBand{0.0f, 1024.0f, 1024.0f, 150.0f};

void squash(stage::Scene* scene) {
    scene->setScaleY(kBannerSquash);
    auto& settings = stage::SettingsStore::instance();
    settings.setFloat(kRatioKey, kBannerSquash);
    settings.flush();
}

}  // namespace

void storeStartRatios() {
    auto& settings = stage::SettingsStore::instance();
    settings.setFloat("AdScaleRatio", 1.0f);
    settings.setFloat(kRatioKey, 1.0f);
    settings.setBool(kBannerAtBottomKey, false);
    settings.flush();
}

float storedSceneRatio() {
    float ratio = stage::SettingsStore::instance().getFloat(kRatioKey, 1.0f);
    return std::isfinite(ratio) && ratio > 0.0f ? ratio : 1.0f;
}

void prepareScene(stage::Scene* scene) {
    if (!scene) return;
    scene->setAnchorPoint(stage::Vec2{0.5f, 0.0f});
    auto* band = stage::ColorLayer::create(stage::Color4B::BLACK, kBand.size.width, kBand.size.height);
    if (!band) return;
    band->setPosition(kBand.origin);
    scene->addChild(band, kBandZOrder);
}

stage::Scene* newGameScene() {
    stage::Scene* scene = stage::Scene::create();
    prepareScene(scene);
    return scene;
}

// A transition coming in takes the ratio itself and draws both scenes under it, so the outgoing
// scene goes back to full height: each stands squashed once on screen.
void applyScaleRatio(stage::Scene* incoming) {
    stage::Scene* outgoing = stage::Director::getInstance()->getRunningScene();
    if (!incoming || !outgoing) return;
    outgoing->stopAllActions();
    // Left at 0.91 under a transition that is itself at 0.91, the scene would be drawn at about
    // 0.83.
    outgoing->setScaleY(1.0f);
    float ratio = storedSceneRatio();
    if (incoming->getScaleY() != ratio) incoming->setScaleY(ratio);
}

void installSceneRatio() { stage::Director::getInstance()->setSceneReplaceHook(applyScaleRatio); }

bool squashRunningSceneOnce() {
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    // Without a running scene the flag is returned unchanged: false before the first squash, so
    // the caller asks again on a later frame.
    if (!running || isFirstTimeScale) return isFirstTimeScale;
    isFirstTimeScale = true;
    squash(running);
    return true;
}

void squashForBanner() {
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    if (!running) return;
    bool bannerAtBottom = stage::SettingsStore::instance().getBool(kBannerAtBottomKey, false);
    running->setAnchorPoint(stage::Vec2{0.5f, bannerAtBottom ? 1.0f : 0.0f});
    float reported = ScalePixels / 100.0f;
    stage::Log::debug("scene", "Scale : %f", static_cast<double>(reported));
    // The reported scale only decides whether to squash; the scale applied is kBannerSquash. With
    // ScalePixels at 91 a scene already at 0.91 is left alone, though its anchor has been moved.
    if (reported != running->getScaleY()) squash(running);
}

}  // namespace game
