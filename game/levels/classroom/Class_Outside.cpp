/*
 * Runs a dialogue that advances by taps: onTouchesBegan raises lineNumber_, and playLine turns
 * that row of the script into a bubble, a voice, typed text and skeleton movement.
 * typewriterCount_ is the gate between rows, as a tap is ignored until it is back at zero. The
 * early rows move a separate girl and boy; a later row swaps them for one couple skeleton, whose
 * mouth movements and handshake are told apart through lipSyncLine_. The last row calls
 * endDialogue, which closes the tap area and brings in the button to the next scene.
 */
#include "game/levels/classroom/Class_Outside.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/LipSync.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/Typewriter.h"
#include "game/levels/classroom/BasketBall.h"

namespace game {

using namespace outside;

namespace {

constexpr const char* kMusic = "class outside music.mp3";
constexpr const char* kBackground = "CO_bg.jpg";
constexpr const char* kNextButton = "Setting_Next.png";
constexpr const char* kTapArea = "next_btn use.png";
constexpr const char* kGirlBubble = "First_Thinking_popup 1.png";
constexpr const char* kBoyBubble = "First_Thinking_popup 2.png";

constexpr int kNextZ = 50;
constexpr StartHintStyle kStartHint{.z = 101, .textSize = 60.0f, .handHiddenAtFirst = true};
constexpr int kParticlesZ = 0;
constexpr DesignPlace kTapAreaPlace{384.0f, 512.0f};
constexpr DesignPlace kNextPlace{704.0f, 967.0f, 1.0f};

struct SkeletonSetup {
    const char* json = "";
    const char* atlas = "";
    DesignPlace place;
    float scale = 1.0f;
};
constexpr SkeletonSetup kCouple{"Class_Out_side_handshake.json", "Class_Out_side_handshake.atlas",
                                {410.96f, -1.16f, -1.0f}, 1.0f};
constexpr SkeletonSetup kBoy{"Outside_Boy.json", "Outside_Boy.atlas", {800.31f, -82.03f, -1.0f}, 1.05f};
constexpr SkeletonSetup kGirl{"cross_girl.json", "cross_girl.atlas", {218.27f, -407.49f, -1.0f}, 1.2f};

// Every animation of the dialogue plays on this track, the idle ones included.
constexpr int kTrack = 1;
constexpr const char* kCoupleIdles[] = {"Idle", "Idle_EB"};
constexpr const char* kGirlIdles[] = {"Angry", "Angry_EB", "Rendom"};
constexpr const char* kBoyIdles[] = {"Idle", "Idle_EB"};
constexpr const char* kIdleVoicePrefixes[] = {"bath View_"};

// The bubbles: placed, then moved a little, at scale 1.1; the text box hangs from its top left.
constexpr DesignPlace kGirlBubblePlace{304.0f, 897.0f};
constexpr stage::Vec2 kGirlBubbleShift{0.0f, -50.0f};
constexpr DesignPlace kBoyBubblePlace{632.0f, 904.0f};
constexpr stage::Vec2 kBoyBubbleShift{30.0f, 0.0f};
constexpr float kBubbleScale = 1.1f;
// The text size is left out here because it differs between the bubbles; createBubbles sets it on
// a copy.
constexpr ThoughtStyle kBubbleText{
    .font = "Arial Rounded MT Bold",
    .systemFont = true,
    .box = {150.0f, 180.0f},
    .anchor = {0.0f, 1.0f},
    .place = {75.57f, 263.0f},
};
constexpr float kGirlTextSize = 22.0f;
constexpr float kBoyTextSize = 25.0f;
// A tap goes on only this long after a line is typed in full.
constexpr float kTypewriterTail = 1.0f;

constexpr const char* kReminders[] = {
    "Hey where are you_ They are having.mp3",
    "Hey John and Lisa are talking about.mp3",
    "Hey come back help john in convincing her.mp3",
    "tap on the screen to continue.mp3",
};

// After the last line, counted from its tap: the girl's bubble goes and the burst comes, then the
// Next button grows in and pulses.
constexpr float kBubbleStays = 2.5f;
constexpr float kBurstDelay = 0.5f;
// Counted from the bubble's going, so the button starts to grow 2.5 + 2.0 = 4.5 seconds after the
// last line's tap.
constexpr float kNextAfterBurst = 2.0f;
constexpr float kPulseStep = 0.2f;
constexpr float kToEpilogue = 1.0f;
constexpr float kHintVoiceDelay = 1.0f;

}  // namespace

stage::Scene* Class_Outside::createScene() { return createSceneOf<Class_Outside>(); }

std::string Class_Outside::backgroundMusic() const { return kMusic; }

NameList Class_Outside::reminderLines() const { return kReminders; }

NameList Class_Outside::idleVoicePrefixes() const { return kIdleVoicePrefixes; }

void Class_Outside::createContent() {
    background_ = stage::Sprite::create(kBackground);
    background_->setPosition(windowCentre());
    addChild(background_, 0);

    // The button is not hidden by visibility: its parked place and zero scale keep it out of reach
    // until endDialogue gives it a place and a size.
    nextButton_ = createSprite(this, kNextButton, kParkedPlace, kNextZ);
    nextButton_->setScale(0.0f);
    createCharacters();
    createBubbles();
    tapArea_ = createSprite(this, kTapArea, fitted(kTapAreaPlace), 0);

    addIdleSkeleton(couple_, kCoupleIdles, 0);
    addIdleSkeleton(girl_, kGirlIdles, 1);
    addIdleSkeleton(boy_, kBoyIdles, 1);

    stretchForTallScreen(background_);
    Create_StartingHint();
}

// The couple is built hidden but already idling, so it is in motion when a line shows it. The
// other two get a queue that ends in a looping animation, which keeps them moving however long the
// player waits before the first tap.
void Class_Outside::createCharacters() {
    auto make = [this](const SkeletonSetup& setup) {
        return createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f, fitted(setup.place), 0);
    };
    couple_ = make(kCouple);
    couple_->setScale(kCouple.scale);
    couple_->setVisible(false);
    couple_->setAnimation(kTrack, "Idle", true);

    boy_ = make(kBoy);
    boy_->setScale(kBoy.scale);
    boy_->setAnimation(kTrack, "Idle", false);
    boy_->addAnimation(kTrack, "Idle", false);
    // Together with the looping entry after it, the boy plays Idle twice, then Happy five times,
    // then Happy without end.
    for (int happy = 0; happy < 5; ++happy) boy_->addAnimation(kTrack, "Happy", false);
    boy_->addAnimation(kTrack, "Happy", true);

    girl_ = make(kGirl);
    girl_->setScale(kGirl.scale);
    girl_->setAnimation(kTrack, "Angry", false);
    girl_->addAnimation(kTrack, "Angry", false);
    girl_->addAnimation(kTrack, "Angry", false);
    girl_->addAnimation(kTrack, "Angry", true);
}

void Class_Outside::createBubbles() {
    // The shift is added after fitting, so it stays the same number of units on every screen while
    // the place itself is stretched.
    auto make = [this](const char* picture, const DesignPlace& place, stage::Vec2 shift, float textSize) {
        ThoughtStyle style = kBubbleText;
        style.size = textSize;
        ThinkBubble bubble = ThinkBubble::add(this, picture, fitted(place) + shift, 0, "", style);
        bubble.bubble->setScale(kBubbleScale);
        bubble.bubble->setVisible(false);
        return bubble;
    };
    girlBubble_ = make(kGirlBubble, kGirlBubblePlace, kGirlBubbleShift, kGirlTextSize);
    boyBubble_ = make(kBoyBubble, kBoyBubblePlace, kBoyBubbleShift, kBoyTextSize);
}

void Class_Outside::Create_StartingHint() {
    startHintShown_ = true;
    startHint_ = StartHint::add(this, kStartHint);
    runAction(stage::Sequence::create(stage::DelayTime::create(kHintVoiceDelay),
                                      stage::CallFunc::create([] { playSFX(StartHint::kVoice); })));
}

void Class_Outside::Hide_StartingHint() {
    // Cleared first, so that later touches do not dismiss the hint again or schedule another call.
    startHintShown_ = false;
    startHint_.dismiss();
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
}

void Class_Outside::everyTouchBegan() {
    if (startHintShown_) Hide_StartingHint();
    endReminders();
}

bool Class_Outside::onTouchesBegan(stage::Touch*, stage::Event*) {
    // Next is tested before the tap area, so a press on it leaves the scene and does not count as
    // a tap on the dialogue.
    if (boxContains(nextButton_, touchPoint_) && nextButton_->isVisible()) {
        pressNext();
        return true;
    }
    if (boxContains(tapArea_, touchPoint_) && typewriterCount_ == 0) {
        int number = ++lineNumber_;
        if (number <= kLineCount) playLine(number);
    }
    return true;
}

void Class_Outside::pressNext() {
    pressLeavingButton(this, nextButton_, [] { roundFadeTo(BasketBall::createScene(), kToEpilogue); });
}

// The number must lie between 1 and kLineCount. The order matters near the end: the lip movement
// starts before the handshake so that the handshake can replace it, and the closing comes last.
void Class_Outside::playLine(int number) {
    const DialogueLine& line = dialogueLine(number);
    if (line.coupleTakesOver) {
        couple_->setVisible(true);
        girl_->setVisible(false);
        boy_->setVisible(false);
    }
    // One bubble shows at a time, and a speaker other than the girl gets the boy's.
    bool girlSpeaks = line.speaker == Girl;
    girlBubble_.bubble->setVisible(girlSpeaks);
    boyBubble_.bubble->setVisible(!girlSpeaks);
    if (line.handshake) TouchMethod(kHandshakeTouchLock);
    stage::Audio& audio = stage::Audio::instance();
    // The first line cuts off whatever is still sounding, such as the hint's voice. Later lines
    // start their voice without stopping earlier effects.
    if (number == 1) audio.stopAllEffects();
    audio.playEffect(line.voice);
    createString(line.text, line.speaker);

    moveSeparateCharacters(line);
    // The key must match the one the timer was scheduled under, or nothing is stopped.
    if (number == kLastSeparateLine) unschedule("randoAnimation2");
    if (line.lipSync) {
        // Must be set before the call, because LipsingAnimation copies it to remember which line
        // it belongs to.
        lipSyncLine_ = number;
        LipsingAnimation(couple_, line.lipSync, line.lipSyncSeconds);
    }
    if (line.handshake) shakeHands();
    if (number == kLineCount) endDialogue();
}

// Set replaces what the track is playing, while the queued moves line up behind it in table order.
// A line without moves leaves both skeletons as they are.
void Class_Outside::moveSeparateCharacters(const DialogueLine& line) {
    for (const LineMove& move : line.moves) {
        stage::SkeletonNode* skeleton = move.who == Mover::GirlSkeleton ? girl_ : boy_;
        if (move.how == Move::Set)
            skeleton->setAnimation(kTrack, move.animation, false);
        else
            skeleton->addAnimation(kTrack, move.animation, move.how == Move::QueueLooping);
    }
}

void Class_Outside::shakeHands() {
    // The handshake takes the couple over from the line's lip movement, whose clear then leaves it be.
    lipSyncLine_ = 0;
    // This first entry replaces the current mouth or idle animation at once; the other three wait
    // behind it on the same track.
    couple_->setAnimation(kTrack, kHandshake[0], false);
    couple_->addAnimation(kTrack, kHandshake[1], false);
    couple_->addAnimation(kTrack, kHandshake[2], true);
    couple_->addAnimation(kTrack, kHandshake[3], true);
}

void Class_Outside::createString(const std::string& message, int speaker) {
    // An unknown speaker has no label, so nothing is typed and the typewriter count is left alone,
    // which keeps the next tap open.
    stage::Label* text = speaker == Girl ? girlBubble_.text : speaker == Boy ? boyBubble_.text : nullptr;
    if (!text) return;
    typeLine(this, text, message, typewriterCount_, kTypewriterTail);
}

void Class_Outside::LipsingAnimation(stage::SkeletonNode* skeleton, const std::string& name, float duration) {
    int line = lipSyncLine_;
    // The game:: prefix is needed because the method hides the free function of the same name.
    game::LipsingAnimation(skeleton, name, duration, background_, [this, line] { return lipSyncLine_ == line; });
}

void Class_Outside::endDialogue() {
    // A zero scale shrinks the area's box to nothing, so further taps no longer reach the
    // dialogue.
    tapArea_->setScale(0.0f);
    addCompletionParticles(kParticlesZ);
    stage::Sprite* bubble = girlBubble_.bubble;
    bubble->runAction(stage::Sequence::create(
        stage::DelayTime::create(kBubbleStays), stage::CallFunc::create([this, bubble] {
            // The bubble is shrunk and not removed, because it runs this sequence itself: removing
            // it would stop the steps that bring the Next button.
            bubble->setScale(0.0f);
            burstCompletion(kBurstDelay);
        }),
        stage::DelayTime::create(kNextAfterBurst), stage::CallFunc::create([this] {
            nextButton_->stopAllActions();
            nextButton_->setVisible(true);
            nextButton_->setPosition(fitted(kNextPlace));
            // The button is still at scale 0, so the first step to 0.9 is its growing in. After
            // that it swings between 1.0 and 0.9, 0.4 seconds a round.
            nextButton_->runAction(stage::RepeatForever::create(stage::Sequence::create(
                stage::ScaleTo::create(kPulseStep, 0.9f), stage::ScaleTo::create(kPulseStep, 1.0f))));
        })));
}

}  // namespace game
