// The dialogue's steps as IntroView plays them from the script: the speaker's animations, the
// listeners' reactions, the line and the moment the player may go on.
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/ParticleSetup.h"
#include "game/levels/morning/IntroLayout.h"
#include "game/levels/morning/IntroView.h"

namespace game {

namespace {

using namespace intro;

constexpr float kAdvanceDelay = 0.1f;
constexpr const char* kHandshakeIdle = "Idle";
// Where the phase burst is asked for; it shows at the top of the window whatever the point.
constexpr stage::Vec2 kBurstPoint{384.0f, 512.0f};

}  // namespace

bool IntroView::isNextReady() const {
    // Busy counts too: the press passes scale 1 again on its way down.
    return nextButton->getScaleX() == 1.0f && nextButton->getNumberOfRunningActions() == 0;
}

void IntroView::NextReady() { nextButton->runAction(stage::ScaleTo::create(kNextGrowth, 1.0f)); }

void IntroView::pressNext() {
    nextButton->runAction(stage::Sequence::create(
        stage::ScaleTo::create(0.2f, 0.9f), stage::ScaleTo::create(0.2f, 1.0f), stage::ScaleTo::create(0.1f, 0.0f),
        stage::CallFunc::create([this] {
            if (step < 1 || step >= kStepCount) return;
            int next = step + 1;
            scheduleOnce([this, next](float) { Step(next); }, kAdvanceDelay, "Step");
        })));
}

void IntroView::Step(int number) {
    if (number < 1 || number > kStepCount) return;
    step = number;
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
    stage::SkeletonNode* speaker = characters[static_cast<std::size_t>(row.speaker)];
    std::array<const char*, 3> names = row.animations;
    if (row.secondOnZeroBit && (randomDraw() & 1u) == 0) names[1] = row.secondOnZeroBit;
    speaker->setAnimation(0, names[0], false);
    for (std::size_t i = 1; i < names.size() && names[i]; ++i) speaker->addAnimation(0, names[i], false, 0.0f);
}

void IntroView::playTalk(const IntroStep& row) {
    if (row.lisaTurnsAway) {
        characters[LisaBack]->setVisible(true);
        characters[LisaSide]->setVisible(false);
    }
    bool reactions = row.reactionsExclude != kNobody;
    if (reactions && row.reactionsFirst) Animation_Random(row.reactionsExclude);
    playSpeaker(row);
    if (reactions && !row.reactionsFirst) Animation_Random(row.reactionsExclude);

    std::string voice = row.voice;
    std::vector<stage::FiniteTimeAction*> beats;
    if (row.lead > 0.0f) beats.push_back(stage::DelayTime::create(row.lead));
    beats.push_back(stage::CallFunc::create([this, voice] { Speak(voice); }));
    beats.push_back(stage::DelayTime::create(row.wait));
    if (row.kind == StepKind::Farewell) {
        beats.push_back(
            stage::CallFunc::create([this] { completionParticles->ResetParticle(true, kBurstPoint, 0.0f, true); }));
        beats.push_back(stage::DelayTime::create(row.burstToEnd));
        beats.push_back(stage::CallFunc::create([this] { ShowLevelComplete(); }));
    } else {
        beats.push_back(stage::CallFunc::create([this] { NextReady(); }));
    }
    runAction(stage::Sequence::create(beats));
}

void IntroView::playHandshake(const IntroStep& row) {
    const char* shake = row.animations[0];
    characters[static_cast<std::size_t>(row.speaker)]->setAnimation(0, shake, false);
    Animation_Random(row.reactionsExclude);
    characters[LisaBack]->setVisible(false);
    characters[LisaSide]->setVisible(true);
    characters[LisaSide]->setAnimation(0, shake, false);
    for (int hidden : {Robin, John, LisaSide}) characters[static_cast<std::size_t>(hidden)]->setVisible(false);
    handshake->setVisible(true);
    handshake->setAnimation(0, shake, false);
    handshake->addAnimation(0, kHandshakeIdle, true, 0.0f);

    std::string voice = row.voice;
    runAction(stage::Sequence::create(
        stage::CallFunc::create([this, voice] { Speak(voice); }), stage::DelayTime::create(row.greetingAfter),
        stage::CallFunc::create([] { stage::Audio::instance().playEffect(kGreetingSound); }),
        stage::DelayTime::create(row.wait), stage::CallFunc::create([this] { endHandshake(); })));
}

void IntroView::endHandshake() {
    for (int shown : {Robin, John, LisaSide}) characters[static_cast<std::size_t>(shown)]->setVisible(true);
    handshake->setVisible(false);
    NextReady();
}

void IntroView::playThought(const IntroStep& row) {
    const IntroThought& thought = kIntroThoughts[row.thought];
    thinkBubble->setPosition(groundPlace(thought.x, thought.y));
    thinkBubble->setTexture(thought.picture);
    thinkBubble->setFlippedX(thought.mirrored);
    thinkText->setString(thought.text);
    thinkText->setSystemFontSize(static_cast<float>(thought.textSize));

    float size = isIphone5 ? 1.3f : 1.0f;
    int excluded = row.reactionsExclude;
    stage::SkeletonNode* thinker = characters[static_cast<std::size_t>(row.speaker)];
    std::string animation = row.animations[0];
    std::string voice = row.voice;
    thinkBubble->runAction(stage::Sequence::create(
        stage::EaseBackOut::create(stage::ScaleTo::create(kBubbleTurn, size)),
        stage::CallFunc::create([this, excluded, thinker, animation, voice] {
            if (excluded != kNobody) Animation_Random(excluded);
            thinker->setAnimation(0, animation, false);
            Speak(voice);
        }),
        stage::DelayTime::create(row.wait), stage::EaseBackIn::create(stage::ScaleTo::create(kBubbleTurn, 0.0f)),
        stage::CallFunc::create([this] { NextReady(); })));
}

void IntroView::Animation_Random(int excluded) {
    for (int i = 0; i < kCharacterCount; ++i) {
        if (i == excluded) continue;
        if ((randomDraw() & 1u) == 0) continue;
        const IntroReaction& reaction = kReactions[randomDraw() % std::size(kReactions)];
        stage::SkeletonNode* listener = characters[static_cast<std::size_t>(i)];
        listener->setAnimation(0, reaction.set, false);
        if (reaction.then) listener->addAnimation(0, reaction.then, false, 0.0f);
    }
}

}  // namespace game
