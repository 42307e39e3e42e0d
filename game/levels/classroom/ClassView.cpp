/*
 * Plays the classroom story, in which a boy shows a girl three written notes and the player opens
 * the paper before each one. Beat tables become actions run on the scene, and the numbered calls
 * in them come back through stepCast. The shared state is stepNumber_, which steps set and which
 * taps, reminders and idle picks read. Steps 1, 3, 5, 21 and 22 schedule their successor through
 * the link table; 2, 4 and 6 have no link, so the story waits there for a tap. The students must
 * exist before the first step runs, because stepCast collects their pointers.
 */
#include "game/levels/classroom/ClassView.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/ScreenFit.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/classroom/ClassScript.h"
#include "game/levels/classroom/Class_Outside.h"

namespace game {

using namespace classroom;

namespace {

// The idle loops share this track with the story's animations, which is why they refill it only
// when it is empty.
constexpr int kStoryTrack = 0;
// Half a pulse: 0.2 s up and 0.2 s down make a 0.4 s cycle.
constexpr float kPulseStep = 0.2f;
constexpr float kToOutside = 1.0f;

}  // namespace

stage::Scene* ClassView::createScene() { return createSceneOf<ClassView>(); }

void ClassView::createContent() {
    stage::Audio& audio = stage::Audio::instance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(kMusic, true);

    background_ = createSprite(this, kBackground, fitted(kBackgroundPlace), 0);
    nextButton_ = createSprite(this, kNextButton, kParkedPlace, kNextZ);
    nextButton_->setScale(0.0f);
    CreateTable();
    CreateCharacters();
    addCompletionParticles(kParticlesZ);
    hint_ = HintAnimation::create();
    addChild(hint_, kHintZ);
}

void ClassView::CreateTable() {
    for (std::size_t n = 0; n < tableProps_.size(); ++n)
        for (std::size_t kind = 0; kind < kTableProps.size(); ++kind) {
            const PropKind& props = kTableProps[kind];
            const PropPlace& prop = props.props[n];
            // Pictures count from 1 and places from 0, so n = 0 of the first kind is
            // class_bag_1.png at {260, 86}.
            std::string file = getFormatedString(props.format, static_cast<int>(n) + 1);
            tableProps_[kind][n] = createSprite(this, file, fitted({prop.place.x, prop.place.y}), prop.z);
        }
}

void ClassView::CreateCharacters() {
    for (std::size_t i = 0; i < kStudents.size(); ++i) {
        const StudentSetup& setup = kStudents[i];
        stage::SkeletonNode* student = createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f,
                                                               fitted({setup.place.x, setup.place.y}), setup.z);
        // Not looping, so the track can run out and let the idle loop take over; a looping
        // animation would hold it.
        student->setAnimation(kStoryTrack, "Idle", false);
        characters_[i] = student;
    }
    for (const char* note : kNoteSlots) HideSlot(characters_[Boy1], note);
    for (int i = 0; i < kStudentCount; ++i)
        idleLoops_.emplace_back(characters_[static_cast<std::size_t>(i)], kStoryTrack, IdleLoop::Refill::WhenEmpty,
                                [this, i] { return idleAnimations(i); });
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
}

// ---- the story -------------------------------------------------------------------------------------

void ClassView::Start_Vocal() {
    // The call fires at 5 s and adds a 1 s delay, so step 1 begins 6 s after the opening starts.
    runAction(beatSequence(kOpening, {.calls = {[this] { scheduleStep(kFirstCall, kFirstStepDelay); }}}));
}

// The number is set before the beats run, so calls, taps and reminders during the step already see
// it.
void ClassView::runStep(int step, std::span<const Beat> beats) {
    stepNumber_ = step;
    runAction(beatSequence(beats, stepCast(step)));
}

// Builds the callbacks a step's beats reach by number, so their order must match StoryCall: moving
// one would make the beat tables call the wrong action. The note index is (step - 3) / 2, so step
// 5 gives 1, the slot I_K_U. The clamp keeps other steps inside the array: step 1 gives -1, raised
// to 0, and step 21 gives 9, lowered to 2. Those steps have no note beats, so their value goes
// unused.
BeatCast ClassView::stepCast(int step) {
    std::vector<stage::Node*> students(characters_.begin(), characters_.end());
    // The note of the message just written: 1 after step 3, 2 after step 5, 3 after step 7.
    const char* note = kNoteSlots[static_cast<std::size_t>(std::clamp((step - kFirstNote) / 2, 0, 2))];
    // The calls in StoryCall order.
    return {.nodes = students,
            .calls = {
                [this, step] { scheduleLinkedStep(step); },
                [this, note] { ShowSlot(characters_[Boy1], note); },
                [this, note] { HideSlot(characters_[Boy1], note); },
                [this, step] { sayLine(step == kThirdNote ? randomPick(kLastCallVoices) : randomPick(kCallingAgainVoices)); },
                [step] { playSFX(step == kThirdCall ? kThirdCallSideSound : kSecondCallSideSound); },
                [this] {
                    stage::SkeletonNode* girl = characters_[Girl2];
                    // Both branches replace what she is playing and then queue Idle, so neither
                    // leaves her last reaction as the end of the track.
                    if (randomDraw() % 2 == 0) {
                        girl->clearTracks();
                        girl->addAnimation(kStoryTrack, "Random", false);
                    } else {
                        playSFX("Girl_2_Looking_At_Boy.mp3");
                        girl->setAnimation(kStoryTrack, "Looking_At_Boy", false);
                    }
                    girl->addAnimation(kStoryTrack, "Idle", false);
                },
                [this] {
                    hint_->ShowTapHintHand(fitted({kPaperCorner.x, kPaperCorner.y}), 0.0f, kHintDelay);
                    isPaperReady_ = true;
                },
                [this] { showNextButton(); },
                [this] { stepNumber_ = kNextButtonStep; },
            }};
}

void ClassView::scheduleStep(int step, float delay) {
    auto run = [this, step] {
        switch (step) {
        case kFirstCall: Step_1(); break;
        case kFirstPaper: Step_2(); break;
        case kFirstNote: Step_3(); break;
        case kSecondPaper: Step_4(); break;
        case kSecondNote: Step_5(); break;
        case kThirdPaper: Step_6(); break;
        case kThirdNote: Step_7(); break;
        case kSecondCall: Step_21(); break;
        case kThirdCall: Step_22(); break;
        default: break;
        }
    };
    // The key carries the step number, for example "Step_21", so steps have separate timer names.
    scheduleOnce([run](float) { run(); }, delay, "Step_" + std::to_string(step));
}

void ClassView::scheduleLinkedStep(int step) {
    // The delay counts from the beat that asks, not from the step's start: step 3 asks at 4.2 s
    // and waits 9 s, so step 21 begins 13.2 s in. A step without a link schedules nothing.
    for (const StepLink& link : kStepLinks)
        if (link.step == step) scheduleStep(link.next, link.delay);
}

void ClassView::Step_1() {
    runStep(kFirstCall, kStep1);
    // The writer's beats run beside the step's own. They go straight to beatSequence because
    // runStep has already set the number.
    runAction(beatSequence(kWriterWrites, stepCast(kFirstCall)));
}

// The step number passed here later tells tapPaper which message to open.
void ClassView::paperWaits(int step) { runStep(step, kPaperWaits); }

void ClassView::Step_3() { runStep(kFirstNote, kStep3); }

void ClassView::Step_5() { runStep(kSecondNote, kStep5); }

void ClassView::Step_7() { runStep(kThirdNote, kStep7); }

void ClassView::callingAgain(int step) {
    runStep(step, kCallingAgain);
    runAction(beatSequence(kWriterWrites, stepCast(step)));
}

void ClassView::showNextButton() {
    burstCompletion(kBurstDelay);
    nextButton_->setPosition(fitted(kNextPlace));
    // One action does both the growing and the pulsing: the first ScaleTo starts from the parked
    // scale of 0, and later rounds swing between 0.9 and 1.
    nextButton_->runAction(stage::RepeatForever::create(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(kPulseStep, 1.0f)), stage::ScaleTo::create(kPulseStep, 0.9f))));
}

// ---- reminders and idle animations ------------------------------------------------------------------

NameList ClassView::reminderLines() const { return kStoryReminders; }

std::string ClassView::reminderLine() {
    // Checked first, so the reminder points to the button from the moment the step becomes 8, at
    // 4.2 s into step 7.
    if (stepNumber_ == kNextButtonStep) return kMoveAheadVoice;
    if (isPaperOpen_) return randomPick(kWritingReminders);
    return LevelScene::reminderLine();
}

void ClassView::Animation_Idle() {
    for (IdleLoop& loop : idleLoops_) loop.step();
}

// Chooses what a student plays next when the loop asks. Half of the draws give the plain Idle
// pair, with Idle_EB first one time in five. The rest go to the student's own reactions, and the
// writer has none, so he gets an empty list.
std::vector<const char*> ClassView::idleAnimations(int student) {
    // Step 7 leaves her in Sad and then changes the number to 8, so this keeps her sad instead of
    // returning her to Idle.
    if (student == Girl1 && stepNumber_ == kNextButtonStep)
        return randomDraw() % 2 ? std::vector<const char*>{"Sad_EB", "Sad"} : std::vector<const char*>{"Sad", "Sad"};
    if (randomDraw() % 2 == 0)
        return randomDraw() % 5 == 4 ? std::vector<const char*>{"Idle_EB", "Idle"}
                                     : std::vector<const char*>{"Idle", "Idle"};
    // A reaction that comes one time in five plays its sound as it is queued.
    auto sometimes = [](const char* sound, const char* animation) -> std::vector<const char*> {
        // Returning before playSFX keeps sound and animation together: an empty list is also
        // silent.
        if (randomDraw() % 5 != 3) return {};
        playSFX(sound);
        return {animation};
    };
    switch (student) {
    case Girl2:
        switch (randomDraw() % 3) {
        case 2: return {"Random"};
        case 1: return sometimes("Girl_2_RIght_Talk.mp3", "RIght_Talk");
        default: return sometimes("Girl_2_Looking_At_Boy.mp3", "Looking_At_Boy");
        }
    case Boy2:
        if (randomDraw() % 2 == 0) return {"Idle_EB"};
        return sometimes("Boy_2_Left_Girl.mp3", "Left_Girl");
    case Girl1: {
        static constexpr std::array<const char*, 3> kLooks = {"Lookaround", "Left", "Right"};
        return {randomPick(kLooks), "Idle"};
    }
    default:
        return {};
    }
}

void ClassView::Appreciation() { sayLine(randomPick(kPraise)); }

// ---- touches ----------------------------------------------------------------------------------------

bool ClassView::onTouchesBegan(stage::Touch*, stage::Event*) {
    // While the paper is open, taps are consumed here so that they reach neither the button nor
    // the paper behind it.
    if (isPaperOpen_) return true;
    if (stepNumber_ == kNextButtonStep && boxContains(nextButton_, touchPoint_)) {
        pressNext();
        return true;
    }
    if (touchesPaper() && isPaperReady_) tapPaper();
    return true;
}

// Only the corner is fitted to the screen; the side and radius are used as they are. With the
// corner at (141, 263) the square reaches x = 191, so a tap level with it at x = 195 counts and
// one at 197 does not.
bool ClassView::touchesPaper() const {
    stage::Vec2 corner = fitted({kPaperCorner.x, kPaperCorner.y});
    return stage::Rect(corner.x, corner.y, kPaperSide, kPaperSide).intersectsCircle(touchPoint_, kPaperTapRadius);
}

void ClassView::tapPaper() {
    // Cleared first so that a second tap cannot open another paper; the next paper step's
    // kPaperReady beat sets it again.
    isPaperReady_ = false;
    TapSound();
    switch (stepNumber_) {
    // Steps 2, 4 and 6 map to messages 1, 2 and 3, and the number is set before the popup is
    // created.
    case kFirstPaper: messageNumber_ = 1; break;
    case kSecondPaper: messageNumber_ = 2; break;
    case kThirdPaper: messageNumber_ = 3; break;
    default: return;
    }
    hint_->HideHint();
    CreatePaperPopup();
}

void ClassView::pressNext() {
    // The next scene is built inside the callback, so nothing of it is created until the button's
    // press runs it.
    pressLeavingButton(this, nextButton_, [] { roundFadeTo(Class_Outside::createScene(), kToOutside); });
}

}  // namespace game
