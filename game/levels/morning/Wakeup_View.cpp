#include "game/levels/morning/Wakeup_View.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/ImageChange.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/ZorderLocal.h"
#include "game/levels/morning/WakeupScript.h"

namespace game {

using namespace wakeup;

namespace {

constexpr int kIdleTrack = 1;

stage::Vec2 placeOf(const Place& place) {
    ScreenFit fit = currentFit();
    return {place.x * fit.kx, place.y * fit.ky + place.yI5 * static_cast<float>(I5_Width)};
}

stage::Vec2 windowCentre() {
    stage::Size window = windowSize();
    return {window.width / 2.0f, window.height / 2.0f};
}

stage::Audio& audio() { return stage::Audio::instance(); }

// "Wakeup_<animation>.mp3", built at any length.
std::string idleVoiceFile(const std::string& animation) {
    return stage::formatString(kIdleVoiceFormat, animation.c_str());
}

}  // namespace

stage::Scene* Wakeup_View::createScene() { return createSceneOf<Wakeup_View>(); }

std::string Wakeup_View::BackgroundMusic() const { return "wakeup view music.mp3"; }

NameList Wakeup_View::ReminderLines() const { return kReminderVoices; }

void Wakeup_View::CreateContent() {
    FirstView = stage::Layer::create();
    addChild(FirstView, 0);
    SecondView = stage::Layer::create();
    addChild(SecondView, 0);

    Hint = HintAnimation::create();
    addChild(Hint);
    Hint->BlinkHint(placeOf(kHintPlace), kHintBlinks);

    // The scene goes on from the card's removal (see update), so its continuation has nothing to do.
    IntroScreen* card = IntroScreen::create();
    addChild(card, kCardZ, kCardTag);
    card->StartIntroScreen(kCardVoiceDelay, kCardText, kCardVoice, kCardDuration, nullptr);

    createFirstView();
    createSecondView();
    createThinkBubble();
    applyTallBackgrounds();
}

void Wakeup_View::createFirstView() {
    FirstBackground = createBackground(FirstView, "Wakup_Fist_Bg_bed.png", nullptr);
    createSwing();
    Pillow = createSprite(FirstView, "Wakwup_pillow.png", placeOf(kPillowPlace));

    SleepingGirl = createSkeletonAnimation(FirstView, "Girl_Sleep.json", "Girl_Sleep.atlas", 1.0f,
                                           placeOf(kSleepingGirlPlace), 0);
    SleepingGirl->setAnimation(kIdleTrack, "Idle", true);

    SleepParticles = stage::ParticleSystem::create("Sliping_Praticl.plist");
    SleepParticles->setPosition(placeOf(kSleepParticlesPlace));
    FirstView->addChild(SleepParticles, kSleepParticlesZ);

    ZoomSprite = createSprite(this, "Wakup_Fist_Bg_bed.png", windowCentre());
    ZoomSprite->setScale(0.0f);
    ZoomSprite->setOpacity(kZoomStartOpacity);
}

void Wakeup_View::createSwing() {
    SwingSprite = createSprite(this, "WV_ac_swing_1.png", placeOf(kSwingPlace));
    SwingSprite->setVisible(false);
    std::vector<stage::FiniteTimeAction*> frames;
    for (const char* frame : kSwingFrames) frames.push_back(ImageChange::create(frame, kSwingFrameTime));
    SwingSprite->runAction(stage::RepeatForever::create(stage::Sequence::create(frames)));
}

void Wakeup_View::createSecondView() {
    SecondView->setPosition(kParked, kParked);
    SecondView->setScale(0.0f);
    SecondBackground = createSprite(SecondView, "Wakeup_2_bg.png", windowCentre());
    Bed = createSprite(SecondView, "Wakeup_bed.png", placeOf(kBedPlace));

    AwakeGirl = createSkeletonAnimation(SecondView, "Wakeup.json", "Wakeup.atlas", 1.0f, placeOf(kAwakeGirlPlace), 0);
    AwakeGirl->setAnimation(kIdleTrack, kIdleAnimations[0], false);
}

void Wakeup_View::createThinkBubble() {
    ThinkBubble = createSprite(this, "Thinking_popup 2.png", placeOf(kBubblePlace));
    ThinkBubble->setScale(kBubbleScale);
    ThinkBubble->setVisible(false);

    ThinkText = stage::Label::createWithTTF(kBubbleText, "arial.ttf", kBubbleTextSize,
                                            stage::Size{kBubbleTextBox, kBubbleTextBox});
    ThinkText->setAnchorPoint({0.0f, 1.0f});
    ThinkText->setPosition(kBubbleTextX, kBubbleTextY);
    ThinkText->setTextColor(stage::Color4B{0, 0, 255, 255});
    ThinkBubble->addChild(ThinkText);
}

void Wakeup_View::applyTallBackgrounds() {
    // The layer itself is squashed by the shared tall-screen rule; the zoom sprite keeps its scale.
    if (!isIphone5) return;
    FirstBackground->setScaleY(kTallBackgroundScaleY);
    SecondBackground->setScaleY(kTallBackgroundScaleY);
}

void Wakeup_View::update(float) {
    if (!OpeningVoiceStarted && !getChildByTag(kCardTag)) {
        OpeningVoiceStarted = true;
        Start_Vocal();
    }
    queueIdleAnimation();
    voiceCurrentAnimation();
}

void Wakeup_View::queueIdleAnimation() {
    stage::TrackEntry* current = AwakeGirl->getCurrent(kIdleTrack);
    if (current && current->getNext()) return;
    const char* idle = kIdleAnimations[stage::Random::shared().next() % kIdleAnimations.size()];
    AwakeGirl->addAnimation(kIdleTrack, idle, false, 0.0f);
}

void Wakeup_View::voiceCurrentAnimation() {
    stage::TrackEntry* current = AwakeGirl->getCurrent(kIdleTrack);
    if (!current || current->getAnimationName() == LastAnimationName) return;
    LastAnimationName = current->getAnimationName();
    std::string file = idleVoiceFile(LastAnimationName);
    if (stage::Files::instance().exists(file)) audio().playEffect(file);
}

void Wakeup_View::Start_Vocal() {
    audio().playEffect(kAsleepVoice);
    runAction(stage::Sequence::create(stage::DelayTime::create(kTapPromptDelay),
                                      stage::CallFunc::create([] { audio().playEffect(kTapPromptVoice); }),
                                      stage::DelayTime::create(kAfterTapPrompt)));
}

// A tap the pause button takes never reaches onTouchesBegan, yet it too ends the reminders.
bool Wakeup_View::PauseCheck() {
    silenceReminders();
    return FirstBackground->getNumberOfRunningActions() == 0;
}

bool Wakeup_View::onTouchesBegan(stage::Touch*, stage::Event*) {
    silenceReminders();
    // Busy while the opening lines run, and while the think bubble is up.
    if (getNumberOfRunningActions() > 0) return true;
    if (SleepingGirl->getBoundingBox().containsPoint(touchPoint) && SleepingGirl->getTag() != kWokenTag) {
        SleepingGirl->setTag(kWokenTag);
        SleepParticles->resetSystem();
        startWakeUpChain();
    }
    return true;
}

void Wakeup_View::silenceReminders() {
    audio().stopEffect(ReminderVocalId);
    IdleCounter = 0;
    StopReminders();
}

void Wakeup_View::startWakeUpChain() {
    ZoomSprite->runAction(stage::FadeTo::create(kZoomFadeTime, 255));
    ZoomSprite->runAction(stage::Sequence::create(
        stage::ScaleTo::create(kZoomTime, kZoomScale), stage::CallFunc::create([this] { swapViews(); }),
        stage::DelayTime::create(kWakeTime - kZoomTime), stage::CallFunc::create([this] { wakeUp(); }),
        stage::DelayTime::create(kThinkTime - kWakeTime), stage::CallFunc::create([this] { think(); }),
        stage::DelayTime::create(kParticlesTime - kThinkTime), stage::CallFunc::create([this] { celebrate(); }),
        stage::DelayTime::create(kLevelEndTime - kParticlesTime),
        stage::CallFunc::create([this] { ShowLevelComplete(); })));
}

void Wakeup_View::swapViews() {
    SecondView->setScale(1.0f);
    SecondView->setPosition(0.0f, 0.0f);
    FirstView->setScale(0.0f);
    FirstView->setPosition(kParked, kParked);
    SwingSprite->setVisible(true);
    ZoomSprite->setScale(0.0f);
}

void Wakeup_View::wakeUp() {
    AwakeGirl->setAnimation(kIdleTrack, kWakeUpAnimation, false);
    audio().playEffect(kGoodMorningVoice);
}

void Wakeup_View::think() {
    AwakeGirl->setAnimation(kIdleTrack, kThinkAnimation, false);
    audio().playEffect(kAwaitedVoice);
    ThinkBubble->setVisible(true);
    runAction(stage::Sequence::create(stage::DelayTime::create(kBubbleTime), stage::CallFunc::create([this] {
                                          ThinkBubble->setVisible(false);
                                          audio().playEffect(kExcitedVoice);
                                      })));
}

void Wakeup_View::celebrate() {
    CompletionParticles = ParticleSetup::create();
    addChild(CompletionParticles, kParticlesZ);
    CompletionParticles->ResetParticle(true, placeOf(kBurstPoint), kBurstDelay, true);
}

void Wakeup_View::Tap_Sound() { audio().playEffect("otherbutton.mp3"); }

// Its file name is empty: nothing plays.
void Wakeup_View::Entry_Sound() {}

void Wakeup_View::Touch_Method(float t) { TouchMethod(t); }

void Wakeup_View::Touch_End_MovingSprite(stage::Sprite* sprite, const stage::Vec2& point) {
    TouchMethod(0.5f);
    sprite->runAction(stage::Sequence::create(stage::EaseBackOut::create(stage::MoveTo::create(0.45f, point)),
                                              ZorderLocal::create(1)));
}

}  // namespace game
