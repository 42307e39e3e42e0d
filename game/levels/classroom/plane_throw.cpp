/*
 * Sets up the classroom, then drives the teacher, the marked student, the clock and the popups,
 * and passes touches that miss the rules button on to the throw. createContent adds the nodes back
 * to front and starts two timelines: the opening, and a per-frame teacherFlipd that begins a new
 * cycle once the last has ended. update watches for nodes that have gone: the card's removal
 * brings the folding desk, a popup's removal lets the clock go on. The score, level, life and
 * clock counters outlive the scene, so a later visit can continue from them.
 */
#include "game/levels/classroom/plane_throw.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/kit/Helpers.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/ScreenParts.h"
#include "game/levels/classroom/PT_hint.h"
#include "game/levels/classroom/PT_popup.h"
#include "game/levels/classroom/PlaneChances.h"
#include "game/levels/classroom/PlaneCounters.h"
#include "game/levels/classroom/PlaneCreate_view.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlanePopupLayout.h"
#include "game/levels/classroom/PlaneThrowScript.h"

namespace game {

using namespace plane;

namespace {

// startClock, stopClock and openResult must all use this one key, or the clock could be neither
// stopped nor found running.
constexpr const char* kClockKey = "timerCounter";
// The arrow's jumping over one student; at most one runs at a time.
constexpr int kTargetChainTag = 5005;
constexpr stage::Color4B kYellow{255, 255, 0, 255};

constexpr std::array<const char*, kStudentCount> kVoicePrefixes = {
    kStudents[0].voicePrefix, kStudents[1].voicePrefix, kStudents[2].voicePrefix, kStudents[3].voicePrefix,
    kStudents[4].voicePrefix, kStudents[5].voicePrefix, kStudents[6].voicePrefix, kStudents[7].voicePrefix,
};

// Takes the design point as it is, without fitted() and without the place's third number; the
// background and the wall light stand this way.
stage::Vec2 at(const DesignPlace& place) { return {place.x, place.y}; }

}  // namespace

stage::Scene* plane_throw::createScene() { return createSceneOf<plane_throw>(); }

std::string plane_throw::backgroundMusic() const { return kMusic; }

NameList plane_throw::reminderLines() const { return kReminderVoices; }

NameList plane_throw::idleVoicePrefixes() const { return kVoicePrefixes; }

void plane_throw::createContent() {
    // The card has to be a child before the first update, which takes a missing card as one that
    // has finished.
    createCard();
    addPicture(this, "PT_bg.png", at(kBackgroundPlace));
    wallLight_ = addPicture(this, "PT_wall_light.png", at(kWallLightPlace));
    createBags();
    createTeacher();
    createStudents();
    questionMark_ = createSkeletonAnimation(this, kQuestionJson, kQuestionAtlas, 1.0f, kParkedPlace, 0);
    buildIdleLists();
    createHitBoxes();
    // Second copies of the bags, over the students.
    createBags();
    createHandAndPlane();
    createArrow();

    // A new game only from level 1: from level 2 on the game goes on where it was left.
    if (level_counter == 1) {
        // Done before createBoards, which reads the counters for the numbers it first shows.
        score_counter = 0;
        life_counter = kFreshLives;
        timer_counter = kClockStart;
    }
    createBoards();
    rulesButton_ = createSprite(this, kRulesButtonFile, fitted(kRulesButtonPlace), kButtonZ);

    // The teacher faces the class while the card plays.
    backTeacher_->setVisible(false);
    frontTeacher_->setVisible(true);
    startOpening();
    // Runs every frame, but teacherFlipd returns at once while a cycle is under way.
    schedule([this](float) { teacherFlipd(); }, "teacherFlipd");
    if (isIphone5) wallLight_->setScale(kTallWallLightScale);
}

void plane_throw::createCard() {
    IntroScreen* card = IntroScreen::create();
    // update finds the card by this tag, and opens the folding desk when no child carries it.
    addChild(card, kCardZ, kCardTag);
    // The scene goes on from the card's removal (see update); its continuation only lets it linger.
    card->StartIntroScreen(kCardVoiceDelay, kCardText, kCardVoice, kCardDuration,
                           stage::Sequence::create(stage::DelayTime::create(kCardLinger), stage::CallFunc::create([] {})));
}

void plane_throw::createBags() {
    for (int k = 0; k < kStudentCount; ++k)
        createSprite(this, stage::formatString(kBagFormat, k + 1), fitted(kBagPoints[k]));
}

// Both skeletons exist and animate from the start; turning her is only a swap of which one is
// visible.
void plane_throw::createTeacher() {
    stage::Vec2 place = fitted(kTeacherPlace);
    frontTeacher_ = createSkeletonAnimation(this, kFrontTeacherJson, kFrontTeacherAtlas, 1.0f, place, 0);
    frontTeacher_->setAnimation(kTrack, kTeacherTalks, true);
    frontTeacher_->setVisible(false);
    backTeacher_ = createSkeletonAnimation(this, kBackTeacherJson, kBackTeacherAtlas, 1.0f, place, 0);
    backTeacher_->setAnimation(kTrack, kTeacherWrites, true);
}

void plane_throw::createStudents() {
    for (int index : kStudentAddOrder) {
        const Student& student = kStudents[index];
        stage::SkeletonNode* skeleton =
            createSkeletonAnimation(this, student.json, student.atlas, 1.0f, fitted(student.position), 0);
        skeleton->setAnimation(kTrack, kStudentIdle, true);
        // Stored by student number, not by the order of adding, so that students_[i] matches
        // kHitPoints[i] and kQuestionPoints[i].
        students_[index] = skeleton;
    }
}

void plane_throw::buildIdleLists() {
    for (int i = 0; i < kStudentCount; ++i) {
        std::vector<const char*>& list = idleLists_[i];
        // A run of "Back_Idle" before each bored look: one, then more while a fresh draw allows,
        // 3 to 6 in all.
        auto run = [&list] {
            std::size_t length = 1;
            list.push_back(kStudentIdle);
            // The limit is drawn anew on each pass, from 3 to 6. One or two entries are below
            // every limit, so the run goes on; at 3 it goes on for a limit of 4, 5 or 6, at 5 only
            // for a 6, and at 6 it must end.
            while (length < randomDraw() % kRunSpread + kShortestRun) {
                list.push_back(kStudentIdle);
                ++length;
            }
        };
        for (const char* bored : kBoredLooks) {
            run();
            list.push_back(bored);
        }
        // With three runs and three looks, a list holds 12 to 21 entries.
        addIdleSkeleton(students_[i], list);
    }
}

void plane_throw::createHitBoxes() {
    for (int i = 0; i < kTargetCount; ++i) {
        stage::Sprite* box = createSprite(this, kHitBoxFile, fitted(kHitPoints[i]));
        box->setScale(kHitBoxScale);
        // Hidden boxes still serve: gameTouch tests their bounding boxes, and throwAt takes their
        // positions as the plane's aim.
        box->setVisible(false);
        hitBoxes_[i] = box;
    }
}

void plane_throw::createHandAndPlane() {
    hand_ = createSprite(this, kHandIdle, fitted(kHandPlace));
    // Anchored at the middle of its lower edge, the hand swings about the wrist when a throw or a
    // drag rotates it.
    hand_->setAnchorPoint({0.5f, 0.0f});
    hand_->setTag(kHandIdleTag);
    plane_ = createSprite(this, "PT_plane.png", fitted(kPlaneStartPlace));
    plane_->setAnchorPoint({0.5f, 0.5f});
    // throwAt shows the plane and land hides it again, so it is seen only in flight.
    plane_->setVisible(false);
    plane_->setTag(1);
}

void plane_throw::createArrow() {
    arrow_ = createSprite(this, "ArrowIndication.png", kParkedPlace);
    // Stays hidden until runTargetChain first places it; after that it is hidden and shown by
    // opacity alone.
    arrow_->setVisible(false);
    hitLabel_ = stage::Label::createWithTTF("HiT", "arial.ttf", kHitLabelSize, stage::Size{20.0f, 20.0f});
    hitLabel_->setAnchorPoint({0.0f, 1.0f});
    hitLabel_->setTextColor(kYellow);
    hitLabel_->setPosition(kHitLabelPlace.x, kHitLabelPlace.y);
    // As a child of the arrow the label jumps along with it, but its opacity is set separately
    // wherever the arrow's is.
    arrow_->addChild(hitLabel_);
}

void plane_throw::createBoards() {
    scoreBoard_ = counterBoard(this, kScoreBoardFile, kScoreBoardPlace, score_counter);
    levelBoard_ = counterBoard(this, kLevelBoardFile, kLevelBoardPlace, level_counter);
    lifeBoard_ = counterBoard(this, kLifeBoardFile, kLifeBoardPlace, life_counter);
    // The clock shows what is left of it, also when the game goes on from an earlier visit.
    clockBoard_ = counterBoard(this, kClockBoardFile, kClockBoardPlace, timer_counter, kClockFont, kClockNumberSize,
                               stage::Size{20.0f, 40.0f}, kClockNumberPlace);
}

// Runs on the layer and not on the teacher, whose running actions would hold teacherFlipd back.
// The board comes at 5 s and hitinghint at 15 s, which replaces a chain that a teacher's cycle may
// have started by then.
void plane_throw::startOpening() {
    runAction(stage::Sequence::create(stage::DelayTime::create(kOpeningToBoard), stage::CallFunc::create([this] {
                                          turnToBoard();
                                          teacherFlipd();
                                      }),
                                      stage::DelayTime::create(kBoardToArrow),
                                      stage::CallFunc::create([this] { hitinghint(); })));
}

void plane_throw::update(float) {
    // The flag makes this happen once: the card stays absent afterwards, and without it a desk
    // would be added every frame.
    if (!foldStarted_ && !getChildByTag(kCardTag)) {
        foldStarted_ = true;
        if (PlaneCreate_view* desk = stage::createAutoreleased<PlaneCreate_view>()) addChild(desk, kFoldingZ);
    }
    // While a child with the modal tag stands, closed popups go unnoticed and the clock is not
    // restarted from here.
    if (getChildByTag(kModalTag)) return;
    if (rulesOpen_ && !stands<PT_hint>()) {
        rulesOpen_ = false;
        startClock();
    }
    if (resultOpen_ && !stands<PT_popup>()) {
        // The popup's button has set the clock, and for a restart the lives: show them.
        resultOpen_ = false;
        lifeBoard_.show(life_counter);
        clockBoard_.show(timer_counter);
        // A clock that was already stopped when the result opened, as after a caught throw, waits
        // for the next game touch instead.
        if (clockRanBeforeResult_) startClock();
    }
}

// The popups are added without a tag, so they are told apart by type; only direct children of the
// layer are looked at.
template <class Popup>
bool plane_throw::stands() const {
    for (stage::Node* child : getChildren())
        if (dynamic_cast<Popup*>(child)) return true;
    return false;
}

void plane_throw::teacherFlipd() {
    // The cycle is an action on the front teacher, which goes on while she is hidden. With a wait
    // of 4 s she faces the class at 4 s and turns back at 6 s; the next frame then finds no action
    // and draws a new wait.
    if (frontTeacher_->getNumberOfRunningActions() > 0) return;
    // Drawn only when a cycle starts: a draw in the other frames would be thrown away.
    teacherWait_ = plane::chances().teacherWait();
    frontTeacher_->runAction(stage::Sequence::create(
        stage::DelayTime::create(static_cast<float>(teacherWait_)), stage::CallFunc::create([this] {
            faceClass();
            hideArrow();
        }),
        stage::DelayTime::create(kFacingTime), stage::CallFunc::create([this] {
            turnToBoard();
            showArrow();
            hitinghint();
        })));
}

// The front teacher's visibility is more than a picture: gameTouch reads it to decide whether a
// throw is caught.
void plane_throw::faceClass() {
    stage::Log::debug("plane", "Teacher faces the class");
    backTeacher_->setVisible(false);
    frontTeacher_->setVisible(true);
}

void plane_throw::turnToBoard() {
    stage::Log::debug("plane", "Teacher at the board");
    backTeacher_->setVisible(true);
    frontTeacher_->setVisible(false);
}

void plane_throw::hideArrow() {
    // Ends the target chain and also the fade-in that may be pending after a landing, so showArrow
    // has to restore the opacity. targetIndex_ is kept, and a plane still in flight is judged
    // against it.
    arrow_->stopAllActions();
    arrow_->setOpacity(0);
    hitLabel_->setOpacity(0);
}

void plane_throw::showArrow() {
    arrow_->setOpacity(255);
    hitLabel_->setOpacity(255);
}

void plane_throw::hitinghint() {
    // One chain at a time, so that the marked student changes every 5 s.
    arrow_->stopAllActionsByTag(kTargetChainTag);
    runTargetChain();
}

void plane_throw::runTargetChain() {
    arrow_->setVisible(true);
    // judge compares each landing with this value, so the mark counts from here on, even for a
    // plane already thrown.
    targetIndex_ = plane::chances().markedStudent();
    stage::Log::debug("plane", "Target : %d", targetIndex_);
    const DesignPlace& hit = kHitPoints[targetIndex_];
    // The rise is added in design points before fitting: for student 0 the height is 582.74 + 90 =
    // 672.74.
    stage::Vec2 point = fitted({hit.x, hit.y + kArrowRise});
    // The chain's own end marks the next student: it is ending, so there is nothing to stop.
    stage::Action* chain = stage::Sequence::create(
        stage::MoveTo::create(0.0f, point), stage::JumpTo::create(kArrowJumpTime, point, kArrowJumpHeight, kArrowJumps),
        stage::CallFunc::create([this] { runTargetChain(); }));
    chain->setTag(kTargetChainTag);
    arrow_->runAction(chain);
}

void plane_throw::timerCounter() {
    --timer_counter;
    clockBoard_.show(timer_counter);
    if (timer_counter != 0) return;
    // Running out of time costs a life, but never takes the count below 0.
    if (life_counter >= 1) {
        --life_counter;
        lifeBoard_.show(life_counter);
    }
    // The clock is still scheduled here, so openResult notes it as running and it resumes when the
    // popup goes.
    openResult();
}

void plane_throw::startClock() {
    // Asked again while it runs, the clock keeps the time of its current second.
    schedule([this](float) { timerCounter(); }, kClockTick, kClockKey);
}

// timer_counter keeps its value, but the part of a second already gone is lost: the next start
// waits a full tick.
void plane_throw::stopClock() { unschedule(kClockKey); }

void plane_throw::openResult() {
    // The clock stands still while the result is shown, so that it cannot run out meanwhile.
    if (!resultOpen_) clockRanBeforeResult_ = isScheduled(kClockKey);
    resultOpen_ = true;
    stopClock();
    if (PT_popup* popup = stage::createAutoreleased<PT_popup>()) addChild(popup, kPopupZ);
}

bool plane_throw::onTouchesBegan(stage::Touch*, stage::Event*) {
    // The button is tested first and returns, so a tap on it neither throws the plane nor starts
    // the clock. When it is not fully opaque, the touch goes to the game instead.
    if (rulesButton_->getBoundingBox().containsPoint(touchPoint_) && rulesButton_->getOpacity() == 255) {
        TapSound();
        rulesButton_->runAction(stage::Sequence::create(stage::ScaleTo::create(kRulesPressTime, kRulesPressScale),
                                                        stage::ScaleTo::create(kRulesPressTime, 1.0f)));
        if (PT_hint* rules = stage::createAutoreleased<PT_hint>()) addChild(rules, kPopupZ);
        // Set even if no popup could be made: update then finds none standing and starts the clock
        // again.
        rulesOpen_ = true;
        stopClock();
        return true;
    }
    gameTouch();
    return true;
}

}  // namespace game
