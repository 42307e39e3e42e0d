/*
 * Shows a ball game that plays by itself behind a narrated panel until the next button is pressed.
 * createContent places the button, panel and players, then starts the ball and the repeating
 * actions, which need the players to exist. The volleyball pair is driven by a fixed tap sequence,
 * while the basketball pair gets randomly drawn runs from the idle loops that Animation_Idle
 * steps. A touch on the button goes through pressNext to the level's completion.
 */
#include "game/levels/classroom/BasketBall.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SetAnimation.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"

namespace game {

using namespace basketball;

namespace {

constexpr const char* kBackground = "basket_bg.jpg";
constexpr const char* kPanel = "basket_pannel.png";
constexpr const char* kNextButton = "Setting_Right.png";
constexpr const char* kBall = "valleyball.png";
constexpr const char* kVoice = "And they started.mp3";
constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr float kNarrationSize = 30.0f;
constexpr stage::Vec2 kNarrationPlace{268.0f, 154.0f};  // in the panel
constexpr stage::Color4B kNarrationOutline{0, 0, 255, 255};
constexpr int kNarrationOutlineWidth = 2;

constexpr DesignPlace kNextPlace{704.0f, 961.0f, 1.0f};
constexpr DesignPlace kPanelPlace{400.0f, 890.0f, 1.0f};
constexpr int kNextZ = 50;
constexpr int kPlayerZ = 1;
constexpr int kBallZ = 2;
constexpr int kPlayTrack = 0;
// The slot of a ball in the volleyball players' hands, which the flying ball stands for.
constexpr const char* kHandBallSlot = "9";
constexpr const char* kTap = "Tap_2";

constexpr float kBallStartsAfter = 0.5f;
constexpr float kBallFlight = 1.0f;
constexpr float kTapTurn = 1.0f;
constexpr float kPulseStep = 0.2f;

// Three plays of a basketball player, the first differing with the draw.
constexpr std::array<std::array<const char*, 3>, 3> kGirlRuns = {{
    {"1_Start_Up", "1_Start_Up_EB", "1_Start_Up"},
    {"1_Start_Up_EB", "1_Start_Up", "1_Start_Up"},
    {"1_Start_Up2", "1_Start_Up2", "1_Start_Up2"},
}};
// Two rows only: "1_Start_Up2" is used by the girl's skeleton alone.
constexpr std::array<std::array<const char*, 3>, 2> kPlayerRuns = {{
    {"1_Start_Up", "1_Start_Up_EB", "1_Start_Up"},
    {"1_Start_Up_EB", "1_Start_Up", "1_Start_Up"},
}};

// N lets the three-row and two-row tables share this function; the drawn row is copied into a
// vector of its three names.
template <std::size_t N>
std::vector<const char*> drawnRun(const std::array<std::array<const char*, 3>, N>& runs) {
    const std::array<const char*, 3>& run = randomPick(runs);
    return {run.begin(), run.end()};
}

}  // namespace

stage::Scene* BasketBall::createScene() { return createSceneOf<BasketBall>(); }

void BasketBall::createContent() {
    background_ = createSprite(this, kBackground, windowCentre(), 0);

    nextButton_ = createSprite(this, kNextButton, fitted(kNextPlace), kNextZ);
    // Hidden by scale 0 until the delay below ends; the first pulse then grows it to 0.9, and it
    // swings between 1.0 and 0.9 from there.
    nextButton_->setScale(0.0f);
    // Shares z 0 with the background, so it has to be added after it to be drawn on top.
    panel_ = createSprite(this, kPanel, fitted(kPanelPlace), 0);
    narration_ = stage::Label::createWithSystemFont(kNarration, kFont, kNarrationSize, stage::Size::ZERO,
                                                    stage::TextHAlignment::CENTER, stage::TextVAlignment::CENTER);
    narration_->setTextColor(stage::Color4B(255, 255, 255, 255));
    narration_->enableOutline(kNarrationOutline, kNarrationOutlineWidth);
    narration_->setPosition(kNarrationPlace);
    panel_->addChild(narration_, 0);
    createPlayers();

    throwBall();
    // One tap turn lasts as long as one ball flight, which keeps the two in step: the taps start
    // at 0, 1 and 2 s, and the ball sets off at 0.5, 1.5 and 2.5 s. Changing kTapTurn or
    // kBallFlight alone would make them drift apart.
    runAction(stage::RepeatForever::create(stage::Sequence::create(
        SetAnimation::create(players_[VolleyballBoy], kTap, false), stage::DelayTime::create(kTapTurn),
        SetAnimation::create(players_[VolleyballGirl], kTap, false), stage::DelayTime::create(kTapTurn))));
    nextButton_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kNextButtonDelay),
        stage::Repeat::create(stage::Sequence::create(stage::ScaleTo::create(kPulseStep, 0.9f),
                                                      stage::ScaleTo::create(kPulseStep, 1.0f)),
                              stage::kRepeatForever)));
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
}

void BasketBall::createPlayers() {
    // The same index reads kPlayers and fills players_, so the names that index players_ below
    // must follow the order of that table.
    for (std::size_t i = 0; i < kPlayers.size(); ++i) {
        const PlayerSetup& setup = kPlayers[i];
        players_[i] = createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f,
                                              fitted({setup.place.x, setup.place.y}), kPlayerZ);
        // The skeleton is created at scale 1, then given separate horizontal and vertical scales.
        players_[i]->setScale(setup.scale.x, setup.scale.y);
    }
    players_[BasketballPlayer]->setAnimation(kPlayTrack, "1_Start_Up", false);
    players_[BasketballGirl]->setAnimation(kPlayTrack, "1_Start_Up2", false);
    HideSlot(players_[VolleyballBoy], kHandBallSlot);
    HideSlot(players_[VolleyballGirl], kHandBallSlot);
    // Keeps her moving until the sequence in createContent first reaches her, after one second,
    // and starts a single tap instead.
    players_[VolleyballGirl]->setAnimation(kPlayTrack, kTap, true);

    // Works on the same track as the opening plays above. Those do not loop, so the track can run
    // empty and be refilled with a newly drawn run.
    idleLoops_.emplace_back(players_[BasketballGirl], kPlayTrack, IdleLoop::Refill::WhenEmpty,
                            [] { return drawnRun(kGirlRuns); });
    idleLoops_.emplace_back(players_[BasketballPlayer], kPlayTrack, IdleLoop::Refill::WhenEmpty,
                            [] { return drawnRun(kPlayerRuns); });
}

void BasketBall::throwBall() {
    ball_ = createSprite(this, kBall, fitted({kBallStart.x, kBallStart.y}), kBallZ);
    ball_->setScale(kBallScale);
    // The last point of each curve is where the flight ends. The two curves list the same three
    // points in opposite order, so each flight sets off from where the one before it landed; only
    // the first leaves from kBallStart.
    stage::BezierConfig toLeft{fitted({kBallRight.x, kBallRight.y}), fitted({kBallArcTop.x, kBallArcTop.y}),
                               fitted({kBallLeft.x, kBallLeft.y})};
    stage::BezierConfig toRight{fitted({kBallLeft.x, kBallLeft.y}), fitted({kBallArcTop.x, kBallArcTop.y}),
                                fitted({kBallRight.x, kBallRight.y})};
    ball_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kBallStartsAfter),
        stage::Repeat::create(stage::Sequence::create(stage::BezierTo::create(kBallFlight, toLeft),
                                                      stage::BezierTo::create(kBallFlight, toRight)),
                              stage::kRepeatForever)));
}

void BasketBall::Start_Vocal() { sayLine(kVoice); }

void BasketBall::Animation_Idle() {
    for (IdleLoop& loop : idleLoops_) loop.step();
}

// Tests touchPoint_ rather than the touch passed in, so that point must be up to date before this
// runs. The result is true whether or not the button was hit.
bool BasketBall::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (boxContains(nextButton_, touchPoint_)) pressNext();
    return true;
}

void BasketBall::pressNext() {
    // The completion is handed over as a callback, so it happens when pressLeavingButton calls it.
    pressLeavingButton(this, nextButton_, [this] { showLevelComplete(); });
}

void BasketBall::Tap_Sound() { playSFX("otherbutton.mp3"); }

}  // namespace game
