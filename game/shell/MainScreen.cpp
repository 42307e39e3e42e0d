/*
 * Runs the main menu: a title, Play, music and voice switches, an animated couple and drifting
 * clouds. init builds the nodes, starts their entry animations and sets the timers; touches stay
 * off until Start_Vocal enables them after 1 s. From then on onTouchesBegan hands a tap to the tap
 * method of the node it hits. Running actions double as locks, since the title and the couple take
 * a tap only when they have none. The globals music and effects hold the switch states, and
 * tapPlay shuts the menu down before leaveForLevelSelect changes the scene.
 */
#include "game/shell/MainScreen.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/SceneRatio.h"
#include "game/core/ScreenFit.h"
#include "game/core/WebAddresses.h"
#include "game/core/WindowSize.h"
#include "game/core/demoClass.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/kit/Listeners.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SceneWith.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/MainScreenParts.h"

namespace game {

namespace {

constexpr const char* kTitleVoice = "Titiel_Android.mp3";
constexpr const char* kRingVoice = "prapose view_prapose_Step_3_Ring.mp3";
constexpr const char* kMusicOn = "Setting_Music_ON.png";
constexpr const char* kMusicOff = "Setting_Music_OFF.png";
constexpr const char* kVocalOn = "Setting_Vocal_ON.png";
constexpr const char* kVocalOff = "Setting_Vocal_OFF.png";
// This slot of the skeleton is hidden on entry and shown just between ringOn and ringOff.
constexpr const char* kRingSlot = "ring2";

constexpr stage::Vec2 kTitlePosition{226.0f, 794.0f};
constexpr stage::Vec2 kPlayPosition{157.0f, 372.0f};
// Fitted to the window (× kx, ky).
constexpr stage::Vec2 kMusicPosition{51.0f, 276.0f};
constexpr stage::Vec2 kVoicePosition{264.0f, 276.0f};
constexpr stage::Vec2 kCharacterPosition{627.0f, 329.0f};
constexpr stage::Vec2 kShadow1Position{464.0f, 31.0f};
constexpr stage::Vec2 kShadow2Position{668.0f, 40.0f};
constexpr stage::Vec2 kHeartsPosition{539.0f, 430.0f};
constexpr stage::Vec2 kMoreButtonPicture{100.0f, 50.0f};

// The rest is the last step of titlePopIn. On entry the title is busy for 0.1 + 1.0 + 0.1 + 5.0 =
// 6.2 s.
constexpr float kTitleRestFirst = 5.0f;
constexpr float kTitleRestAgain = 3.0f;
// Runs beside the replayed pop-in, which takes 0.1 + 1.0 + 0.1 + 3.0 = 4.2 s, so this longer delay
// decides when the title can be tapped again.
constexpr float kTitleBusyAfterTap = 5.0f;
// The three delays step by 0.2 s, so Play, music and voice pop up one after another.
constexpr float kPlayEntryDelay = 0.5f;
constexpr float kMusicEntryDelay = 0.7f;
constexpr float kVoiceEntryDelay = 0.9f;
constexpr float kEntryHop = 50.0f;
constexpr float kIdleHop = 5.0f;
constexpr float kMusicRaiseDelay = 2.5f;
constexpr float kSwitchPause = 0.5f;
constexpr float kCloudEvery = 10.0f;
constexpr float kButtonIdleEvery = 4.0f;
// Covers the whole ring scene of tapCharacter, whose ringOff comes at 4 + 6 = 10 s. A shorter time
// would let a second tap start a new scene while the first still has the ring out.
constexpr float kCharacterBusy = 10.0f;

// The couple's proposal, played once on entry, and again after the ring.
constexpr const char* kEntryQueue[] = {"Happy_To_Praposal", "prapose_Step_1", "prapose_Step_2", "prapose_Step_3"};
constexpr const char* kRingQueue[] = {"Idle2",          "Idle_EB2",       "Idle",          "Happy_To_Praposal",
                                      "prapose_Step_1", "prapose_Step_2", "prapose_Step_3"};
// Idle pairs, by a draw of 0..2; each ends on the proposal's resting pose.
constexpr const char* kIdlePairs[][2] = {{"prapose_Step_3", "prapose_Step_3"},
                                         {"prapose_Step_3_EB", "prapose_Step_3"},
                                         {"prapose_Step_3_Random", "prapose_Step_3"}};

// Button_Idle draws 0..9; both halves of the range pick the same way: Play, music, voice, none, title.
constexpr float kIdleHopDelays[] = {0.5f, 0.7f, 0.9f, 0.0f, 1.1f};

// The title grows, hops and flickers in, then rests (it ignores taps while it rests).
stage::Sequence* titlePopIn(float rest) {
    // Three or four flickers of 0.2 s take 0.6 or 0.8 s, which fits inside the 1 s jump, so the
    // jump sets the length of the Spawn.
    unsigned flickers = 3 + stage::Random::shared().below(2);
    auto* flicker = stage::Repeat::create(
        stage::Sequence::create(stage::TintTo::create(0.1f, 150, 150, 150), stage::TintTo::create(0.1f, 225, 225, 225)),
        flickers);
    // The zero-length scale makes the title vanish first, so the same sequence works on entry and
    // on a title already at full size.
    return stage::Sequence::create(
        stage::ScaleTo::create(0.0f, 0.0f), stage::DelayTime::create(0.1f),
        stage::Spawn::create(stage::ScaleTo::create(0.5f, 1.0f), stage::JumpBy::create(1.0f, stage::Vec2::ZERO, 20.0f, 3),
                             stage::FadeIn::create(0.1f), flicker),
        stage::TintTo::create(0.1f, 255, 255, 255), stage::DelayTime::create(rest));
}

// A button hops in place and settles at scale 1.
stage::Sequence* hop(float delay, float height) {
    // Serves two uses: on entry the buttons start at scale 0, so the 0.3 s scaling makes them
    // appear during a 50 point hop; from Button_Idle it is a small 5 point hop. The jump has no
    // net movement, so repeated hops do not shift a button.
    return stage::Sequence::create(
        stage::DelayTime::create(delay),
        stage::Spawn::create(stage::EaseBackOut::create(stage::JumpBy::create(1.0f, stage::Vec2::ZERO, height, 3)),
                             stage::ScaleTo::create(0.3f, 1.0f)));
}

// Scales a design position by the window's fit: with kx 1.0 and ky 1.2, for example, (264, 276)
// becomes (264, 331.2).
stage::Vec2 fitted(const stage::Vec2& point) {
    ScreenFit fit = currentFit();
    return {point.x * fit.kx, point.y * fit.ky};
}

void fitToWindow(stage::Node* node) {
    ScreenFit fit = currentFit();
    node->setScale(fit.kx, fit.ky);
}

// A bare DelayTime counts as a running action, which is how tapTitle and tapCharacter keep their
// node from taking another tap.
bool idle(const stage::Node* node) { return node->getNumberOfRunningActions() == 0; }

stage::Audio& audio() { return stage::Audio::instance(); }

}  // namespace

MainScreen* MainScreen::create() { return stage::createAutoreleased<MainScreen>(); }

stage::Scene* MainScreen::createScene() { return sceneWith<MainScreen>(); }

// The order matters: the animations and the timers' callbacks use the nodes and listeners without
// null checks, so buildNodes has to succeed before anything is started, and a failed listen fails
// the whole screen.
bool MainScreen::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();
    resetHomeMenuLook();
    if (!buildNodes()) return false;
    startEntryAnimations();

    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
    schedule([this](float) { Button_Idle(); }, kButtonIdleEvery, "Button_Idle");
    // The direct call gives the first cloud at once, as the timer's first one comes 10 s later. A
    // crossing takes 35 to 45 s, so three to five clouds are under way once the menu has run for a
    // while.
    Cloud();
    schedule([this](float) { Cloud(); }, kCloudEvery, "Cloud");

    if (isIphone5) setScaleY(0.8f);
    if (!listen()) return false;

    morePicture_ = addMoreAppPicture(this);
    stage::Size window = windowSize();
    privacy_ = stage::Label::createWithTTF("Privacy Policy", "Marker Felt.ttf", 32.0f);
    // The label and the promotion button are optional: without them the menu still opens, unlike
    // with the nodes of buildNodes.
    if (privacy_) {
        privacy_->enableBold();
        privacy_->setTextColor(stage::Color4B::BLACK);
        privacy_->setPosition(110.0f, window.height + 80.0f);
        addChild(privacy_, 20);
    }
    moreButton_ = MoreAppBTNCommon::create();
    if (moreButton_) {
        addChild(moreButton_, 100);
        moreButton_->getPicture()->setPosition(kMoreButtonPicture);
    }

    schedule([this](float) { ViewScaleFirstTime(); }, "ViewScaleFirstTime");
    return true;
}

bool MainScreen::buildNodes() {
    createBackground(this, "intro_bg.jpg", nullptr);
    title_ = createSprite(this, "main_title.png", kTitlePosition, 10);
    play_ = createSprite(this, "main_play.png", kPlayPosition, 10);
    musicSwitch_ = createSprite(this, music == 0 ? kMusicOff : kMusicOn, fitted(kMusicPosition), 0);
    voiceSwitch_ = createSprite(this, effects == 0 ? kVocalOff : kVocalOn, fitted(kVoicePosition), 0);
    character_ = createSkeletonAnimation(this, "Propose_View.json", "Propose_View.atlas", 1.0f,
                                         fitted(kCharacterPosition), 2);
    shadow1_ = createSprite(this, "char_Shadow.png", fitted(kShadow1Position), 1);
    shadow2_ = createSprite(this, "char_Shadow.png", fitted(kShadow2Position), 1);
    // Missing pictures come as placeholders: only running out of memory leaves a node out.
    if (!title_ || !play_ || !musicSwitch_ || !voiceSwitch_ || !character_ || !shadow1_ || !shadow2_) return false;
    // Starting at scale 0 keeps these four unseen until their entry animation scales them up.
    for (stage::Sprite* popping : {title_, play_, musicSwitch_, voiceSwitch_}) popping->setScale(0.0f);
    // The negative x scale mirrors the couple.
    character_->setScale(-0.6f, 0.6f);
    return true;
}

void MainScreen::startEntryAnimations() {
    title_->runAction(titlePopIn(kTitleRestFirst));
    play_->runAction(hop(kPlayEntryDelay, kEntryHop));
    musicSwitch_->runAction(hop(kMusicEntryDelay, kEntryHop));
    voiceSwitch_->runAction(hop(kVoiceEntryDelay, kEntryHop));
    // setAnimation starts track 0 afresh and addAnimation queues behind it, so the five animations
    // play in a row, once each.
    character_->setAnimation(0, "Idle_Eb", false);
    for (const char* name : kEntryQueue) character_->addAnimation(0, name, false, 0.0f);
    HideSlot(character_, kRingSlot);
}

bool MainScreen::listen() {
    keyListener_ = addBackKeyListener(this, [] { demoClass::getInstance(); });
    // The back key and the touches both come on 1 s after entry, but through separate timers: this
    // one and Start_Vocal.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, false);
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (!keyListener_ || !touchListener_) return false;
    // Start_Vocal opens the menu to touches.
    touchListener_->setEnabled(false);
    return true;
}

// Runs once, 1 s after entry. The raise of the music comes 2.5 s later, 3.5 s after entry, and is
// an action of the layer, so stopAllActions on the layer cancels it. It looks at music again when
// it fires, because the player may have used the switch in between.
void MainScreen::Start_Vocal() {
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("main screen music.mp3", true);
    EnableTouch();
    // The track starts silent (start-up and the splash muted it) and comes up after a moment, unless
    // the player has switched it off meanwhile.
    if (music != 0)
        runAction(stage::Sequence::create(stage::DelayTime::create(kMusicRaiseDelay), stage::CallFunc::create([] {
                                              if (music == 1) audio().setBackgroundMusicVolume(1.0f);
                                          })));
    demoClass::VantorPromotion_ShowHomeScreenPopup(true);
    demoClass::VantorPromotion_ShowMoreButton();
    isMainFirst = true;
    playSFX(kTitleVoice);
}

void MainScreen::Animation_Idle() {
    // A finished one-shot stays its track's entry, so this only fires on a track never set.
    if (character_->getCurrent(0)) return;
    const auto& pair = kIdlePairs[stage::Random::shared().below(3)];
    for (const char* name : pair) character_->addAnimation(0, name, false, 0.0f);
}

void MainScreen::Button_Idle() {
    // A draw of 7, for example, gives 2: the voice switch, after a 0.9 s delay. Index 3 has no
    // target, so one round in five passes without a hop.
    unsigned pick = stage::Random::shared().below(10) % 5;
    stage::Sprite* targets[] = {play_, musicSwitch_, voiceSwitch_, nullptr, title_};
    // The longest hop takes 1.1 + 1.0 = 2.1 s, well within the 4 s between rounds. When the title
    // is picked it ignores taps for that time, as its delay and hop are running actions.
    if (stage::Sprite* target = targets[pick]) target->runAction(hop(kIdleHopDelays[pick], kIdleHop));
}

void MainScreen::Cloud() {
    stage::Random& random = stage::Random::shared();
    std::string file = stage::formatString("intro_Cloud_%d.png", random.between(1, 3));
    // Start and end heights are drawn separately between 848 and 1000, so a cloud may rise or sink
    // on its way. It travels 2000 points, from x -500 to 1500, at roughly 44 to 57 points a
    // second.
    float from = 848.0f + random.nextFloat() * 152.0f;
    float to = 848.0f + random.nextFloat() * 152.0f;
    float seconds = 35.0f + 10.0f * random.nextFloatClosed();
    stage::Sprite* cloud = createSprite(this, file, -500.0f, from, 0);
    if (!cloud) return;
    // The cloud takes itself off the layer at the end; without that the timer would pile up
    // sprites for as long as the menu is open.
    cloud->runAction(stage::Sequence::create(stage::MoveTo::create(seconds, stage::Vec2{1500.0f, to}),
                                             stage::RemoveSelf::create()));
}

void MainScreen::ViewScaleFirstTime() {
    // The first call comes before the menu's first frame is drawn: that frame shows it at full height.
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        return;
    }
    // Called again on later ticks until the squash reports success, then the timer removes itself.
    if (squashRunningSceneOnce()) unschedule("ViewScaleFirstTime");
}

void MainScreen::EnableTouch() { touchListener_->setEnabled(true); }

void MainScreen::EnabledKeyBack() { keyListener_->setEnabled(true); }

// The privacy label comes first and ends the handling. The promotion picture does not: the buttons
// are still tested after it. Among the buttons the first match wins, so one touch works one of
// them at most. A title or couple that is busy counts as not hit, and the title then lets the
// touch through to the tests below it.
bool MainScreen::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    if (boxContains(privacy_, touchPoint_)) {
        stage::Application::openURL(std::string(web::kPrivacyPolicyPage));
        return true;
    }
    openMoreAppLinkAt(morePicture_, 0, touchPoint_);
    if (boxContains(title_, touchPoint_) && idle(title_)) {
        tapTitle();
    } else if (boxContains(musicSwitch_, touchPoint_)) {
        tapMusicSwitch();
    } else if (boxContains(voiceSwitch_, touchPoint_)) {
        tapVoiceSwitch();
    } else if (boxContains(play_, touchPoint_)) {
        tapPlay();
    } else if (boxContains(character_, touchPoint_) && idle(character_)) {
        tapCharacter();
    }
    return true;
}

void MainScreen::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void MainScreen::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

// Starts two actions at once, the 5 s delay and the pop-in. Old actions have to be stopped before
// them, or the new delay would be dropped as well.
void MainScreen::tapTitle() {
    title_->stopAllActions();
    title_->runAction(stage::DelayTime::create(kTitleBusyAfterTap));
    playSFX(kTitleVoice);
    title_->runAction(titlePopIn(kTitleRestAgain));
}

// Touches are off for 0.5 s so that a double tap does not flip the switch straight back. The
// shrink and regrowth take 0.3 + 0.8 = 1.1 s, so the next tap can already arrive while the button
// is still growing.
void MainScreen::pressSwitch(stage::Sprite* button) {
    touchListener_->setEnabled(false);
    scheduleOnce([this](float) { EnableTouch(); }, kSwitchPause, "EnableTouch");
    button->runAction(stage::Sequence::create(stage::EaseBackIn::create(stage::ScaleTo::create(0.3f, 0.0f)),
                                              stage::EaseBackOut::create(stage::ScaleTo::create(0.8f, currentFit().avg))));
}

void MainScreen::tapMusicSwitch() {
    pressSwitch(musicSwitch_);
    TapSound();
    bool turnOn = music != 1;
    music = turnOn ? 1 : 0;
    // Just the volume changes: the track plays on silently, so switching it back on continues the
    // music where it has got to and does not restart it.
    audio().setBackgroundMusicVolume(turnOn ? 1.0f : 0.0f);
    musicSwitch_->setTexture(turnOn ? kMusicOn : kMusicOff);
}

void MainScreen::tapVoiceSwitch() {
    pressSwitch(voiceSwitch_);
    bool turnOn = effects != 1;
    // The tap is heard only when the voices come back, before their volume does.
    if (turnOn) TapSound();
    effects = turnOn ? 1 : 0;
    voiceSwitch_->setTexture(turnOn ? kVocalOn : kVocalOff);
    audio().setEffectsVolume(turnOn ? 1.0f : 0.0f);
}

// Clears the menu before leaving: timers first, so no cloud, idle hop or late EnableTouch comes in
// during the exit, then the layer's own actions, which include pending hearts and ring steps. With
// both listeners off, a second tap cannot start a second scene change.
void MainScreen::tapPlay() {
    demoClass::VantorPromotion_HideMoreButton();
    unscheduleAllCallbacks();
    stopAllActions();
    // Stopping the layer's actions drops the pending raise of the music: raise it now.
    if (music == 1) audio().setBackgroundMusicVolume(1.0f);
    // Has to come before the playSFX below, or it would cut off the burst's own sound.
    audio().stopAllEffects();
    touchListener_->setEnabled(false);
    keyListener_->setEnabled(false);
    ScreenFit fit = currentFit();
    // The scene changes from the end of this sequence, 0.3 + 0.8 = 1.1 s after the tap. It runs on
    // the button and starts after the layer's actions were stopped, so that cleanup does not touch
    // it.
    play_->runAction(stage::Sequence::create(stage::EaseBackIn::create(stage::ScaleTo::create(0.3f, 0.0f)),
                                             stage::EaseBackOut::create(stage::ScaleTo::create(0.8f, fit.kx, fit.ky)),
                                             stage::CallFunc::create([this] { leaveForLevelSelect(); })));
    playSFX("particle 1.mp3");
    if (stage::ParticleSystem* burst = AddParticle(this, "eventPartical1.plist", play_->getPosition(), false, false, 100))
        burst->setScale(fit.kx, fit.ky);
}

// The advert is asked for before the level select is built, which talks to the host in turn.
void MainScreen::leaveForLevelSelect() {
    // With an advert the scene is swapped through replaceWithLevelScreen; without one the level
    // select comes in through a 0.6 s round fade.
    bool advert = isshowFullAdAtLevelScreenFromService;
    stage::Log::debug("MainScreen", "isshowFullAdAtLevelScreenFromService==%d", advert ? 1 : 0);
    if (advert) {
        demoClass::ShowFullScreenAd();
        replaceWithLevelScreen();
    } else {
        stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(0.6f, LevelScreen::createScene()));
    }
}

void MainScreen::tapCharacter() {
    playSFX(kRingVoice);
    character_->setAnimation(0, "prapose_Step_3_Ring", false);
    for (const char* name : kRingQueue) character_->addAnimation(0, name, false, 0.0f);
    runAction(stage::Sequence::create(stage::DelayTime::create(3.0f), stage::CallFunc::create([this] { showHearts(); })));
    runAction(stage::Sequence::create(stage::DelayTime::create(4.0f), stage::CallFunc::create([this] { ringOn(); }),
                                      stage::DelayTime::create(6.0f), stage::CallFunc::create([this] { ringOff(); })));
    // This delay does nothing visible; it keeps idle() false, so further taps on the couple are
    // ignored for 10 s.
    character_->runAction(stage::DelayTime::create(kCharacterBusy));
}

void MainScreen::showHearts() {
    if (stage::ParticleSystem* hearts = AddParticle(this, "mainheart.plist", fitted(kHeartsPosition), false, true, 100))
        fitToWindow(hearts);
}

// The shadows slide apart while the ring shows and snap back with it.
void MainScreen::ringOn() {
    ShowSlot(character_, kRingSlot);
    // The moves are relative and ringOff undoes them with the opposite offsets: 100 points right
    // here, 100 left there. The two must stay equal and run in pairs, or the shadows drift further
    // off with every ring scene.
    shadow1_->runAction(stage::Sequence::create(stage::DelayTime::create(1.5f), stage::MoveBy::create(1.0f, {100.0f, 0.0f})));
    shadow2_->runAction(stage::Sequence::create(stage::DelayTime::create(1.5f), stage::MoveBy::create(1.0f, {-100.0f, 0.0f})));
}

void MainScreen::ringOff() {
    HideSlot(character_, kRingSlot);
    // Back in place 0.6 s after the ring goes. The earliest next ringOn is 4 s after a new tap, so
    // these moves have ended before the shadows slide again.
    shadow1_->runAction(stage::Sequence::create(stage::DelayTime::create(0.5f), stage::MoveBy::create(0.1f, {-100.0f, 0.0f})));
    shadow2_->runAction(stage::Sequence::create(stage::DelayTime::create(0.5f), stage::MoveBy::create(0.1f, {100.0f, 0.0f})));
}

}  // namespace game
