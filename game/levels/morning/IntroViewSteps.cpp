// The dialogue's steps as IntroView plays them from the script: the speaker's animations, the
// listeners' reactions, the step's beats up to the moment the player may go on.
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/RandomPick.h"
#include "game/levels/morning/IntroView.h"

namespace game {

namespace {

using namespace intro;

// Seconds between the end of the press and the next step, so a step starts about 0.6 s after the
// tap: 0.2 + 0.2 + 0.1 of scaling, then this.
constexpr float kAdvanceDelay = 0.1f;
constexpr const char* kHandshakeIdle = "Idle";

// What a step's beats call, in the order of stepCast's calls.
enum StepCall : int { kNextReady, kEndHandshake, kBurst };

}  // namespace

// The comparison is exact, so makeNextReady must keep 1.0 as its target; a target of 0.99 would
// leave every tap without effect.
bool IntroView::isNextReady() const {
    // Busy counts too: the press passes scale 1 again on its way down.
    return nextButton_->getScaleX() == 1.0f && nextButton_->getNumberOfRunningActions() == 0;
}

void IntroView::makeNextReady() { nextButton_->runAction(stage::ScaleTo::create(kNextGrowth, 1.0f)); }

// Ends at scale 0, which keeps isNextReady false through the next step until that step's own beats
// call makeNextReady.
void IntroView::pressNext() {
    nextButton_->runAction(stage::Sequence::create(
        stage::ScaleTo::create(0.2f, 0.9f), stage::ScaleTo::create(0.2f, 1.0f), stage::ScaleTo::create(0.1f, 0.0f),
        stage::CallFunc::create([this] {
            // step_ is read when the press has finished, not when it began. Before the first step
            // and on the last one nothing is scheduled, so the dialogue cannot run past its
            // script.
            if (step_ < 1 || step_ >= kStepCount) return;
            int next = step_ + 1;
            scheduleOnce([this, next](float) { Step(next); }, kAdvanceDelay, "Step");
        })));
}

// A number out of range changes nothing, not even step_. Otherwise step_ is stored before the step
// plays, because pressNext counts on from it.
void IntroView::Step(int number) {
    if (number < 1 || number > kStepCount) return;
    step_ = number;
    const IntroStep& row = introStep(number);
    switch (row.kind) {
    case StepKind::Talk:
    case StepKind::Farewell:
        playTalk(row);
        return;
    case StepKind::Handshake:
        playHandshake(row);
        return;
    case StepKind::Thought:
        playThought(row);
        return;
    }
}

void IntroView::playSpeaker(const IntroStep& row) {
    stage::SkeletonNode* speaker = character(row.speaker);
    std::array<const char*, 3> names = row.animations;
    // Works on the local copy, so the script row keeps its own second animation. An even draw,
    // about half of them, takes the alternative.
    if (row.secondOnZeroBit && (randomDraw() & 1u) == 0) names[1] = row.secondOnZeroBit;
    speaker->setAnimation(0, names[0], false);
    // The names are packed from the front: the first null ends the queue, and anything after it
    // would not play.
    for (std::size_t i = 1; i < names.size() && names[i]; ++i) speaker->addAnimation(0, names[i], false, 0.0f);
}

void IntroView::playTalk(const IntroStep& row) {
    if (row.lisaTurnsAway) {
        character(LisaBack)->setVisible(true);
        character(LisaSide)->setVisible(false);
    }
    // The order can matter twice: both calls take numbers from randomDraw, and if the excluded
    // character is not the speaker, the later setAnimation on track 0 wins.
    bool reactions = row.reactionsExclude != kNobody;
    if (reactions && row.reactionsFirst) Animation_Random(row.reactionsExclude);
    playSpeaker(row);
    if (reactions && !row.reactionsFirst) Animation_Random(row.reactionsExclude);

    // The line after its lead, then Next ready; the farewell bursts instead and ends the level.
    float waited = row.lead + row.wait;
    // Beat times count from the start of the sequence, not from the beat before. With a lead of
    // 0.5 and a wait of 3, the line starts at 0.5 and Next is ready at 3.5.
    std::vector<Beat> beats = {Beat::say(row.lead, row.voice)};
    // The farewell never makes Next ready, so no tap can go on from it; the end-level beat closes
    // the scene instead.
    if (row.kind == StepKind::Farewell) {
        beats.push_back(Beat::call(waited, kBurst));
        beats.push_back(Beat::endLevel(waited + row.burstToEnd));
    } else {
        beats.push_back(Beat::call(waited, kNextReady));
    }
    runAction(beatSequence(beats, stepCast()));
}

void IntroView::playHandshake(const IntroStep& row) {
    const char* shake = row.animations[0];
    character(row.speaker)->setAnimation(0, shake, false);
    Animation_Random(row.reactionsExclude);
    character(LisaBack)->setVisible(false);
    character(LisaSide)->setVisible(true);
    // Set after Animation_Random, so the handshake replaces any reaction just drawn for this
    // character.
    character(LisaSide)->setAnimation(0, shake, false);
    // The joint handshake skeleton stands in for these three until endHandshake shows them again.
    for (int hidden : {Robin, John, LisaSide}) character(hidden)->setVisible(false);
    handshake_->setVisible(true);
    handshake_->setAnimation(0, shake, false);
    // The idle loops once the shake is over, so the figure keeps moving until it is hidden.
    handshake_->addAnimation(0, kHandshakeIdle, true, 0.0f);

    // The greeting beside the line; it neither stops the line nor takes its place.
    const Beat beats[] = {
        Beat::say(0.0f, row.voice),
        Beat::effect(row.greetingAfter, kGreetingSound),
        Beat::call(row.greetingAfter + row.wait, kEndHandshake),
    };
    runAction(beatSequence(beats, stepCast()));
}

// Beats name these calls by their StepCall number, so the list and the enum must change together:
// kBurst is 2 and needs the third place.
BeatCast IntroView::stepCast() {
    return {.calls = {[this] { makeNextReady(); }, [this] { endHandshake(); }, [this] { burstCompletion(0.0f); }}};
}

// LisaBack stays hidden here; a later talk row with lisaTurnsAway brings her back in place of
// LisaSide.
void IntroView::endHandshake() {
    for (int shown : {Robin, John, LisaSide}) character(shown)->setVisible(true);
    handshake_->setVisible(false);
    makeNextReady();
}

void IntroView::playThought(const IntroStep& row) {
    // The index is used unchecked, so a Thought row must carry a valid one.
    const IntroThought& thought = kIntroThoughts[row.thought];
    stage::Sprite* bubble = thinkBubble_.bubble;
    bubble->setPosition(fitted(thought.place));
    thinkBubble_.think(thought.picture, thought.mirrored, thought.text, static_cast<float>(thought.textSize));

    float size = isIphone5 ? 1.3f : 1.0f;
    int excluded = row.reactionsExclude;
    stage::SkeletonNode* thinker = character(row.speaker);
    std::string animation = row.animations[0];
    std::string voice = row.voice;
    // The bubble carries the thought: it grows, the thinker speaks, it shrinks, Next is ready.
    bubble->runAction(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(kBubbleTurn, size)),
        stage::CallFunc::create([this, excluded, thinker, animation, voice] {
            // Reactions come before the thinker's own animation, so the thinker's wins on track 0
            // even if the row excludes someone else.
            if (excluded != kNobody) Animation_Random(excluded);
            thinker->setAnimation(0, animation, false);
            sayLine(voice);
        }),
        stage::DelayTime::create(row.wait), stage::EaseBackIn::create(stage::ScaleTo::create(kBubbleTurn, 0.0f)),
        stage::CallFunc::create([this] { makeNextReady(); })));
}

void IntroView::Animation_Random(int excluded) {
    for (int i = 0; i < kCharacterCount; ++i) {
        if (i == excluded) continue;
        // Each listener has about an even chance to react. Visibility is not checked, so hidden
        // characters may be given animations too.
        if ((randomDraw() & 1u) == 0) continue;
        const IntroReaction& reaction = randomPick(kReactions);
        stage::SkeletonNode* listener = character(i);
        listener->setAnimation(0, reaction.set, false);
        // A reaction may have no second part; a null one queues nothing.
        if (reaction.then) listener->addAnimation(0, reaction.then, false, 0.0f);
    }
}

}  // namespace game
