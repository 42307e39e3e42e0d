/*
 * Owns the one application object and takes it through start-up, background and return. Start-up
 * fixes the device class, design size and scene ratio before it makes a scene, so that the layout
 * can rely on them. Leaving the foreground mutes both volumes but not the player's switches, which
 * decide on return what is heard again.
 */
#include "game/shell/GameApplication.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "game/core/GameState.h"
#include "game/core/SceneRatio.h"
#include "game/core/ScreenFit.h"
#include "game/core/SkeletonCacheRecord.h"
#include "game/shell/SplashScreen.h"

namespace game {

namespace {

// Holds the only ownership, so a reference returned by an earlier start is dead after the next
// one.
std::unique_ptr<GameApplication> theApplication;

}  // namespace

GameApplication& startGameApplication() {
    stage::Log::debug("main", "starting the game");
    // The new object is current before the old one goes.
    theApplication = std::make_unique<GameApplication>();
    return *theApplication;
}

stage::GlContextAttributes GameApplication::glContextAttributes() {
    stage::GlContextAttributes attributes;
    attributes.redBits = attributes.greenBits = attributes.blueBits = attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.samples = 0;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching() {
    auto* director = stage::Director::getInstance();
    skeleton_cache::resetForNewRun();
    setDeviceClassGlobals(director->getFrameSize());
    storeStartRatios();
    stage::Audio::instance().setBackgroundMusicVolume(0.0f);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    director->setDesignResolutionSize(kDesignSize.width, kDesignSize.height);
    installSceneRatio();
    stage::Scene* first = firstScene_ ? firstScene_() : SplashScreen::createScene();
    // A null first scene, whether from the setter's function or the splash screen, falls back to a
    // new game scene.
    if (!first) first = newGameScene();
    director->runWithScene(first);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    stage::Director::getInstance()->pause();
    auto& audio = stage::Audio::instance();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.0f);
}

void GameApplication::applicationWillEnterForeground() {
    stage::Director::getInstance()->resume();
    auto& audio = stage::Audio::instance();
    audio.resumeAllEffects();
    // With the switch off, the volume stays at the 0 set on leaving, although the paused effects
    // are resumed.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio.setEffectsVolume(1.0f);
}

}  // namespace game
