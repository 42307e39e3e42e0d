/*
 * Sets up the introduction scene and runs what surrounds the dialogue steps: the start hint, the
 * opening line, idle animations and clouds. The first touch dismisses the hint, which leads
 * through Start_Vocal() to Step(1); later touches go on only when Next is ready. Meanwhile
 * Animation_Idle() polls one loop per character, and each loop asks for a new run when its track
 * is empty, using step_ to suit the dialogue. Robin's loop may start a secret instead, which also
 * takes over John's track.
 */
#include "game/levels/morning/IntroView.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/StartHint.h"
#include "game/levels/morning/IntroIdle.h"
#include "game/levels/morning/MorningLevels.h"

namespace game {

namespace {

using namespace intro;

constexpr const char* kMusic = "intro view music.mp3";
constexpr const char* kSystemFont = "Arial Rounded MT Bold";
constexpr const char* kOpeningVoice = "Hey an interesting conversation is going on.mp3";
// The dialogue begins this long after the opening line, its first step a second later.
constexpr float kOpeningToDialogue = 6.0f;
constexpr float kFirstStepDelay = 1.0f;
constexpr float kHintVoiceDelay = 1.0f;
// The secret keeps touches off this long.
constexpr float kSecretTouchPause = 2.0f;

constexpr const char* kReminders[] = {
    "Hey everybody is giving their introduction.mp3",
    "They are waiting for you.mp3",
    "What an interesting.mp3",
    "tap on the screen to continue.mp3",
};

// The handshake waits, hidden, on the first frames of John's.
constexpr const char* kHandshakeAtRest = "John_Handshek";
// Characters wait parked until every one of them exists.
constexpr int kCharacterStartZ = 5;

constexpr const char* kSun = "intro_Sun.png";
constexpr DesignPlace kSunPlace{154.0f, 965.0f};
constexpr float kSunTurnSeconds = 2.0f;
// The turn is relative and repeats, so a full circle takes 72 rounds of 2 seconds, or 144 seconds.
constexpr float kSunTurnDegrees = 5.0f;

constexpr int kNextZ = 50;

constexpr DesignPlace kBubbleStart{465.0f, 721.0f, -1.0f};
constexpr int kBubbleZ = 50;
// The size is the thought's own.
constexpr ThoughtStyle kThoughtStyle{
    .font = kSystemFont,
    .systemFont = true,
    .place = {125.0f, 137.0f},
    .alignment = stage::TextHAlignment::CENTER,
    .z = kBubbleZ,
};

constexpr StartHintStyle kStartHint{.z = 1000, .textSize = 60.0f, .handHiddenAtFirst = true};

constexpr int kParticlesZ = 100;

constexpr const char* kCloudPattern = "intro_Cloud_%d.png";
constexpr float kCloudStartX = -500.0f;
constexpr float kCloudEndX = 1500.0f;
constexpr float kCloudLow = 848.0f;
constexpr float kCloudBand = 152.0f;

constexpr Beat kStartHintBeats[] = {Beat::say(kHintVoiceDelay, StartHint::kVoice)};

// The value is the callback's position in the calls list that Start_Vocal() passes, so the two
// must stay in step.
enum OpeningCall : int { kBeginDialogue };
constexpr Beat kOpeningBeats[] = {Beat::call(kOpeningToDialogue, kBeginDialogue)};

}  // namespace

stage::Scene* IntroView::createScene() { return createSceneOf<IntroView>(); }

void IntroView::createContent() {
    whichLevel = morning::kIntroLevel;
    stage::Audio& audio = stage::Audio::instance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(kMusic, true);

    background_ = createSprite(this, "intro_bg.jpg", windowCentre(), 0);
    sun_ = createSprite(this, kSun, fitted(kSunPlace), 0);
    sun_->runAction(stage::RepeatForever::create(stage::RotateBy::create(kSunTurnSeconds, kSunTurnDegrees)));
    createCharacters();

    nextButton_ = stage::Sprite::create(kNextButton);
    park(nextButton_);
    // Zero scale means not ready, so taps do not advance the dialogue until the button has grown.
    // With the anchor set below, it grows rightwards from the middle of its left edge.
    nextButton_->setScale(0.0f);
    nextButton_->setAnchorPoint({0.0f, 0.5f});
    addChild(nextButton_, kNextZ);
    createThinkBubble();

    Create_StartingHint();

    addCompletionParticles(kParticlesZ);

    // Drawn once, so the gap stays the same for the whole scene: between 10 and 15 seconds, for
    // example 12 when the draw is 0.4. A cloud takes 15 to 20 seconds to cross, so two can be in
    // the sky together.
    float cloudEvery = 10.0f + 5.0f * randomUpToOne();
    schedule([this](float) { Cloud(); }, cloudEvery, "Cloud");
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
}

void IntroView::createCharacters() {
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterSetup& setup = kCharacters[i];
        stage::SkeletonNode* made =
            createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f, kParkedPlace, kCharacterStartZ);
        // Only Lisa's back view loops, which keeps its track occupied and its idle refill quiet.
        // The others play Idle once, and the empty track then brings in their random runs.
        made->setAnimation(0, "Idle", setup.loop);
        made->setVisible(!setup.hidden);
        characters_[static_cast<std::size_t>(i)] = made;
    }
    // A second pass, so that positions and z orders are set only after all the characters have
    // been created.
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterSetup& setup = kCharacters[i];
        stage::SkeletonNode* placed = character(i);
        placed->setPosition(fitted(setup.place));
        // Robin goes to the back of the queue of his z, so that he draws above John and Lisa's back.
        if (i == Robin)
            reorderChild(placed, setup.z);
        else
            placed->setLocalZOrder(setup.z);
        // A character whose track holds nothing gets a run of idle animations, or Robin his secret.
        idleLoops_.emplace_back(placed, 0, IdleLoop::Refill::WhenEmpty, [this, i]() -> std::vector<const char*> {
            // step_ is read at each refill, not when the loop is made, so Robin's busy steps are
            // judged by the current dialogue.
            IdlePick pick = pickIdleAnimations(i, step_);
            if (pick.secretTelling) {
                tellSecret();
                // tellSecret() has already filled Robin's track; an empty list adds nothing on top
                // of it.
                return {};
            }
            // Copies all four places, unused nullptrs included: the smile run arrives as Smile,
            // Smile, Idle, nullptr.
            return {pick.run.begin(), pick.run.end()};
        });
    }

    // Kept outside characters_ and without an idle loop, so no random run replaces the resting
    // pose while it is hidden.
    handshake_ = createSkeletonAnimation(this, kHandshakeJson, kHandshakeAtlas, 1.0f, fitted(kHandshakePlace),
                                         kCharacterStartZ);
    handshake_->setAnimation(0, kHandshakeAtRest, false);
    handshake_->setVisible(false);
}

void IntroView::createThinkBubble() {
    const IntroThought& first = kIntroThoughts[0];
    // The shared style is constant and carries no size, so a copy takes the first thought's 21.
    ThoughtStyle style = kThoughtStyle;
    style.size = static_cast<float>(first.textSize);
    thinkBubble_ = ThinkBubble::add(this, first.picture, fitted(kBubbleStart), kBubbleZ, first.text, style);
    thinkBubble_.bubble->setScale(0.0f);
    // The bottom right corner stays fixed while the bubble's scale changes, so it opens up and to
    // the left.
    thinkBubble_.bubble->setAnchorPoint({1.0f, 0.0f});
}

void IntroView::Create_StartingHint() {
    startHintShown_ = true;
    startHint_ = StartHint::add(this, kStartHint);
    // The only beat is a spoken line, which needs no nodes or callbacks, hence the empty cast.
    runAction(beatSequence(kStartHintBeats, {}));
}

void IntroView::Hide_StartingHint() {
    startHintShown_ = false;
    startHint_.dismiss();
    // From the dismissing touch to the first step takes 8 seconds: 1 here, 6 in the opening beat
    // and 1 before Step(1).
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
}

void IntroView::Start_Vocal() {
    sayLine(kOpeningVoice);
    // Touches are enabled in the same callback that schedules the first step, so they are on a
    // second before it starts.
    runAction(beatSequence(kOpeningBeats, {.calls = {[this] {
                                               scheduleOnce([this](float) { Step(1); }, kFirstStepDelay, "Step");
                                               scheduleTimer();
                                               EnableTouch();
                                           }}}));
}

NameList IntroView::reminderLines() const { return kReminders; }

// At step 20 a reminder can still come from the base class; at step 21, the farewell, the result
// is empty.
std::string IntroView::reminderLine() {
    // Nothing more to wait for once the farewell has begun.
    if (step_ > kStepCount - 1) return {};
    return LevelScene::reminderLine();
}

bool IntroView::pauseCheck() { return !startHintShown_; }

// The touch that dismisses the hint returns early, so it cannot press Next as well.
bool IntroView::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (startHintShown_) {
        Hide_StartingHint();
        return false;
    }
    if (isNextReady()) pressNext();
    return true;
}

void IntroView::onTouchesEnded(stage::Touch*, stage::Event*) { Reset_Idle_Vocal(); }

void IntroView::Animation_Idle() {
    // Robin's loop comes before John's. If Robin starts a secret, John's track is already filled
    // when his own loop is stepped, so no idle run is laid over it.
    for (IdleLoop& loop : idleLoops_) loop.step();
}

// Touches are held off so that a tap cannot start the next step just as the secret begins. They
// return after 2 seconds whether or not the animations are over.
void IntroView::tellSecret() {
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, kSecretTouchPause, "EnableTouch");
    stage::SkeletonNode* john = character(John);
    // Setting replaces whatever John was playing, and the other two queue behind it. Once both
    // tracks run out, the normal idle refills resume.
    john->setAnimation(0, "Hear", false);
    john->addAnimation(0, "Laugh", false, 0.0f);
    john->addAnimation(0, "Happy_2", false, 0.0f);
    stage::SkeletonNode* robin = character(Robin);
    robin->setAnimation(0, "Secret Telling", false);
    robin->addAnimation(0, "Laugh", false, 0.0f);
    robin->addAnimation(0, "Happy_2", false, 0.0f);
}

void IntroView::Cloud() {
    // The remainder is 0 to 2 and the pictures count from 1: a draw of 7 gives intro_Cloud_2.png.
    std::string file = getFormatedString(kCloudPattern, 1 + static_cast<int>(randomDraw() % 3));
    // Start and end heights are drawn separately from 848 up to just under 1000, so a cloud may
    // drift up or down on its way.
    float startY = kCloudLow + kCloudBand * randomBelowOne();
    float endY = kCloudLow + kCloudBand * randomBelowOne();
    float seconds = 15.0f + 5.0f * randomUpToOne();
    stage::Sprite* cloud = createSprite(this, file, fitted({kCloudStartX, startY}), 0);
    // The sprite removes itself after the move; without that last action, finished clouds would
    // pile up under the layer.
    cloud->runAction(stage::Sequence::create(stage::MoveTo::create(seconds, fitted({kCloudEndX, endY})),
                                             stage::RemoveSelf::create()));
}

void IntroView::Tap_Sound() { playSFX("otherbutton.mp3"); }

}  // namespace game
