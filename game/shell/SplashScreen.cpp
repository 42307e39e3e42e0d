/*
 * Mutes the background music, hides the promotion button, puts up a picture and, after one timer,
 * swaps the running scene for the home menu.
 */
#include "game/shell/SplashScreen.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/core/demoClass.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SceneWith.h"
#include "game/shell/MainScreen.h"

namespace game {

namespace {
constexpr float kShownFor = 1.0f;
}  // namespace

SplashScreen* SplashScreen::create() { return stage::createAutoreleased<SplashScreen>(); }

stage::Scene* SplashScreen::createScene() { return sceneWith<SplashScreen>(); }

bool SplashScreen::init() {
    if (!stage::Layer::init()) return false;
    // The home menu raises the music once its own track is on.
    stage::Audio::instance().setBackgroundMusicVolume(0.0f);
    demoClass::VantorPromotion_HideMoreButton();
    // The result is not tested: init goes on to set the timer, so the way to the home menu does
    // not depend on the picture.
    picture_ = createBackground(this, "Splash.png", nullptr);
    scheduleOnce([this](float dt) { RunMyScene(dt); }, kShownFor, "RunMyScene");
    return true;
}

// The home menu is built only when the timer fires, not while the splash is being set up.
void SplashScreen::RunMyScene(float) { stage::Director::getInstance()->replaceScene(MainScreen::createScene()); }

}  // namespace game
