#include "game/levels/morning/IntroView.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/levels/morning/IntroIdle.h"
#include "game/levels/morning/IntroLayout.h"
#include "game/levels/morning/MorningLevels.h"

namespace game {

namespace {

using namespace intro;

constexpr int kLevel = morning::kIntroLevel;
constexpr const char* kMusic = "intro view music.mp3";
constexpr const char* kSystemFont = "Arial Rounded MT Bold";
constexpr const char* kHintVoice = "tap anywhere on the screen to continue.mp3";
constexpr const char* kOpeningVoice = "Hey an interesting conversation is going on.mp3";
constexpr float kOpeningToDialogue = 6.0f;
constexpr float kFirstStepDelay = 1.0f;
// The secret keeps touches off this long.
constexpr float kSecretTouchPause = 2.0f;

constexpr const char* kReminders[] = {
    "Hey everybody is giving their introduction.mp3",
    "They are waiting for you.mp3",
    "What an interesting.mp3",
    "tap on the screen to continue.mp3",
};

// Skeleton files and design places of the characters, in character order. The y values lose
// I5_Width after fitting.
struct CharacterSetup {
    const char* json = "";
    const char* atlas = "";
    float x = 0.0f;
    float y = 0.0f;
    int z = 0;
    bool loop = false;
    bool hidden = false;
};

constexpr CharacterSetup kCharacters[kCharacterCount] = {
    {"Robin.json", "Robin.atlas", 441.0f, -44.0f, 5},
    {"John.json", "John.atlas", 441.0f, -44.0f, 5},
    {"Jack.json", "Jack.atlas", 268.0f, -18.0f, 1},
    {"Ellena.json", "Ellena.atlas", 541.0f, -109.0f, 2},
    {"Lisa_Back.json", "Lisa_Back.atlas", 602.0f, -436.0f, 5, true, true},
    {"Lisa_Side.json", "Lisa_Side.atlas", 442.0f, -44.0f, 3},
};
constexpr const char* kHandshakeJson = "Out_side_handshake.json";
constexpr const char* kHandshakeAtlas = "Out_side_handshake.atlas";
constexpr stage::Vec2 kHandshakePlace{442.0f, -44.0f};
// The handshake waits, hidden, on the first frames of John's.
constexpr const char* kHandshakeAtRest = "John_Handshek";
// Characters wait off stage until every one of them exists.
constexpr stage::Vec2 kParked{100000.0f, 100000.0f};
constexpr int kCharacterStartZ = 5;

constexpr const char* kSun = "intro_Sun.png";
constexpr stage::Vec2 kSunPlace{154.0f, 965.0f};
constexpr float kSunTurnSeconds = 2.0f;
constexpr float kSunTurnDegrees = 5.0f;

constexpr const char* kNext = "Setting_Next.png";
constexpr int kNextZ = 50;

constexpr stage::Vec2 kBubbleStart{465.0f, 721.0f};
constexpr stage::Vec2 kBubbleTextPlace{125.0f, 137.0f};
constexpr int kBubbleZ = 50;
constexpr stage::Color4B kThoughtColour{0, 0, 255, 255};

constexpr int kStartHintZ = 1000;
constexpr const char* kHintPanel = "PopUp_Bg.png";
constexpr const char* kHintHand = "Common_Indication_Hand.png";
constexpr const char* kHintText = "Tap anywhere\non the screen\nto continue.";
constexpr stage::Vec2 kHintPanelPlace{384.0f, 512.0f};
constexpr stage::Vec2 kHintHandPlace{384.0f, 300.0f};
constexpr stage::Vec2 kHintTextPlace{384.0f, 800.0f};
constexpr float kHintTextSize = 60.0f;

constexpr int kParticlesZ = 100;

constexpr const char* kCloudPattern = "intro_Cloud_%d.png";
constexpr float kCloudStartX = -500.0f;
constexpr float kCloudEndX = 1500.0f;
constexpr float kCloudLow = 848.0f;
constexpr float kCloudBand = 152.0f;

// The row IntroView stands on: its pause button also waits for the start hint to go, because the
// first touch only ever takes the hint away.
const LevelVariant& introVariant() {
    static const LevelVariant row = [] {
        LevelVariant own = levelVariant(LevelClass::IntroView);
        own.pauseGuard = PauseGuard::OpacityAndCheck;
        return own;
    }();
    return row;
}

}  // namespace

stage::Scene* IntroView::createScene() { return createSceneOf<IntroView>(); }

IntroView::IntroView() : LevelScene(introVariant()) {}

bool IntroView::init() {
    if (!LevelScene::init()) return false;
    // The reminders count from the start of the dialogue, not from the scene's.
    StopReminders();
    return true;
}

void IntroView::CreateContent() {
    whichLevel = kLevel;
    stage::Audio& audio = stage::Audio::instance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(kMusic, true);

    stage::Size window = stage::Director::getInstance()->getWinSize();
    background = createSprite(this, "intro_bg.jpg", window.width / 2.0f, window.height / 2.0f, 0);
    sun = createSprite(this, kSun, fitted(kSunPlace), 0);
    sun->runAction(stage::RepeatForever::create(stage::RotateBy::create(kSunTurnSeconds, kSunTurnDegrees)));
    createCharacters();

    nextButton = stage::Sprite::create(kNext);
    nextButton->setPosition(kParked);
    nextButton->setScale(0.0f);
    nextButton->setAnchorPoint({0.0f, 0.5f});
    addChild(nextButton, kNextZ);
    createThinkBubble();

    Create_StartingHint();

    completionParticles = ParticleSetup::create();
    addChild(completionParticles, kParticlesZ);

    float cloudEvery = 10.0f + 5.0f * upToOne();
    schedule([this](float) { Cloud(); }, cloudEvery, "Cloud");
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
}

void IntroView::createCharacters() {
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterSetup& setup = kCharacters[i];
        stage::SkeletonNode* character =
            createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f, kParked, kCharacterStartZ);
        character->setAnimation(0, "Idle", setup.loop);
        character->setVisible(!setup.hidden);
        characters[static_cast<std::size_t>(i)] = character;
    }
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterSetup& setup = kCharacters[i];
        stage::SkeletonNode* character = characters[static_cast<std::size_t>(i)];
        character->setPosition(groundPlace(setup.x, setup.y));
        // Robin goes to the back of the queue of his z, so that he draws above John and Lisa's back.
        if (i == Robin)
            reorderChild(character, setup.z);
        else
            character->setLocalZOrder(setup.z);
    }

    handshake = createSkeletonAnimation(this, kHandshakeJson, kHandshakeAtlas, 1.0f,
                                        groundPlace(kHandshakePlace.x, kHandshakePlace.y), kCharacterStartZ);
    handshake->setAnimation(0, kHandshakeAtRest, false);
    handshake->setVisible(false);
}

void IntroView::createThinkBubble() {
    const IntroThought& first = kIntroThoughts[0];
    thinkBubble = stage::Sprite::create(first.picture);
    thinkBubble->setPosition(groundPlace(kBubbleStart.x, kBubbleStart.y));
    thinkBubble->setScale(0.0f);
    thinkBubble->setAnchorPoint({1.0f, 0.0f});
    addChild(thinkBubble, kBubbleZ);

    thinkText = stage::Label::createWithSystemFont(first.text, kSystemFont, static_cast<float>(first.textSize),
                                                   stage::Size::ZERO, stage::TextHAlignment::CENTER);
    thinkText->setTextColor(kThoughtColour);
    thinkText->setPosition(kBubbleTextPlace);
    thinkBubble->addChild(thinkText, kBubbleZ);
}

void IntroView::Create_StartingHint() {
    startHintShown = true;
    startHintLayer = stage::Layer::create();
    addChild(startHintLayer, kStartHintZ);

    startHintPanel = stage::Sprite::create(kHintPanel);
    startHintPanel->setPosition(fitted(kHintPanelPlace));
    startHintLayer->addChild(startHintPanel);

    float mean = avg();
    startHintHand = stage::Sprite::create(kHintHand);
    startHintHand->setPosition(fitted(kHintHandPlace));
    startHintHand->setAnchorPoint({0.0f, 1.0f});
    startHintHand->setVisible(false);
    startHintLayer->addChild(startHintHand, 1);
    auto* pulse = stage::Sequence::create(stage::ScaleTo::create(0.3f, mean * 0.8f), stage::DelayTime::create(0.1f),
                                          stage::ScaleTo::create(0.3f, mean), stage::DelayTime::create(0.3f));
    startHintHand->runAction(stage::Sequence::create(stage::DelayTime::create(1.0f), stage::Show::create(),
                                                     stage::Repeat::create(pulse, stage::kRepeatForever)));

    startHintText = stage::Label::createWithSystemFont(kHintText, kSystemFont, kHintTextSize, stage::Size::ZERO,
                                                       stage::TextHAlignment::CENTER);
    startHintText->setPosition(fitted(kHintTextPlace));
    startHintLayer->addChild(startHintText, 1);

    runAction(stage::Sequence::create(stage::DelayTime::create(1.0f),
                                      stage::CallFunc::create([this] { Speak(kHintVoice); })));
}

void IntroView::Hide_StartingHint() {
    startHintShown = false;
    startHintLayer->stopAllActions();
    startHintLayer->setPosition(kParked);
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
}

void IntroView::Start_Vocal() {
    Speak(kOpeningVoice);
    runAction(stage::Sequence::create(stage::DelayTime::create(kOpeningToDialogue), stage::CallFunc::create([this] {
                                          scheduleOnce([this](float) { Step(1); }, kFirstStepDelay, "Step");
                                          ScheduleTimer();
                                          EnableTouch();
                                      })));
}

void IntroView::Speak(const std::string& file) {
    stage::Audio::instance().stopEffect(ReminderVocalId);
    PlayVocal(file);
}

NameList IntroView::ReminderLines() const { return kReminders; }

std::string IntroView::ReminderLine() {
    // Nothing more to wait for once the farewell has begun.
    if (step > kStepCount - 1) return {};
    // The reminder takes the place of whatever the scene says now.
    stage::Audio::instance().stopEffect(VocalId);
    return kReminders[randomDraw() & 3u];
}

bool IntroView::PauseCheck() { return !startHintShown && PauseBtn->getNumberOfRunningActions() == 0; }

bool IntroView::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (startHintShown) {
        Hide_StartingHint();
        return false;
    }
    if (isNextReady()) pressNext();
    return true;
}

void IntroView::onTouchesEnded(stage::Touch*, stage::Event*) { Reset_Idle_Vocal(); }

void IntroView::Animation_Idle() {
    for (int i = 0; i < kCharacterCount; ++i) {
        stage::SkeletonNode* character = characters[static_cast<std::size_t>(i)];
        if (character->getCurrent(0)) continue;
        IdlePick pick = pickIdleAnimations(i, step);
        if (pick.secretTelling) {
            tellSecret();
            continue;
        }
        for (const char* name : pick.run)
            if (name) character->addAnimation(0, name, false, 0.0f);
    }
}

void IntroView::tellSecret() {
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, kSecretTouchPause, "EnableTouch");
    stage::SkeletonNode* john = characters[John];
    john->setAnimation(0, "Hear", false);
    john->addAnimation(0, "Laugh", false, 0.0f);
    john->addAnimation(0, "Happy_2", false, 0.0f);
    stage::SkeletonNode* robin = characters[Robin];
    robin->setAnimation(0, "Secret Telling", false);
    robin->addAnimation(0, "Laugh", false, 0.0f);
    robin->addAnimation(0, "Happy_2", false, 0.0f);
}

void IntroView::Cloud() {
    std::string file = getFormatedString(kCloudPattern, 1 + static_cast<int>(randomDraw() % 3));
    float startY = kCloudLow + kCloudBand * belowOne();
    float endY = kCloudLow + kCloudBand * belowOne();
    float seconds = 15.0f + 5.0f * upToOne();
    stage::Sprite* cloud = createSprite(this, file, fitted({kCloudStartX, startY}), 0);
    cloud->runAction(stage::Sequence::create(stage::MoveTo::create(seconds, fitted({kCloudEndX, endY})),
                                             stage::RemoveSelf::create()));
}

void IntroView::Tap_Sound() { stage::Audio::instance().playEffect("otherbutton.mp3"); }

}  // namespace game
