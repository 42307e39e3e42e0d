/*
 * Builds the chat scene and moves it forward by taps. The first touch drops the start hint and
 * brings the narration, after which chatStarted_ lets taps reach Next. Each accepted tap raises
 * chatStep_, and playStep carries out that row of the step table: playLine speaks and types a
 * line, think shows a thought for a set time and may follow it with a reply, and endChat closes
 * the level. A tap is accepted only while typedCount_ is 0, so a line being typed is not cut short
 * by the next step.
 */
#include "game/levels/conflict/chitchat_view.h"

#include "engine/action/Actions.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/LipSync.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/Typewriter.h"
#include "game/levels/conflict/ChainNodes.h"

namespace game {

namespace {

using namespace chitchat;

constexpr int kTrack = 1;
constexpr const char* kLipAnimation = "Lipsing";
constexpr StartHintStyle kHintStyle{};
constexpr stage::Color4B kMessageColour{0, 0, 0, 255};
// The completion burst stands beneath everything of the scene.
constexpr int kParticlesZ = 0;

}  // namespace

stage::Scene* chitchat_view::createScene() { return createSceneOf<chitchat_view>(); }

// The characters are made before the chat, so the bubbles, the message and Next, which are added
// later at the same z, are drawn over them.
void chitchat_view::createContent() {
    background_ = addPicture(this, kBackground, windowCentre());

    createCharacters();
    createChat();

    Create_StartingHint();
    if (isIphone5) background_->setScaleY(kTallBackgroundScaleY);
}

void chitchat_view::createCharacters() {
    // One index picks both the setup row and the place in characters_, so the two must keep the
    // same order; character(index) is null until this has run for it.
    auto make = [this](int index) {
        const CharacterSetup& setup = kCharacters[index];
        stage::SkeletonNode* made = createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f, fitted(setup.place), 0);
        made->setScale(setup.scale);
        characters_[static_cast<std::size_t>(index)] = made;
    };
    // The boy's room lies behind the girl's, drawn first.
    make(BoyAtPhone);
    addPicture(this, kGirlRoom, kGirlRoomPlace);
    addPicture(this, kDivider, kDividerPlace);
    make(GirlAtPhone);
    character(GirlAtPhone)->setAnimation(kTrack, "Idle", true);
    character(BoyAtPhone)->setAnimation(kTrack, "Idle", true);

    make(GirlFace);
    // The boy's chat face alone is in view at the start; from the first line on, playLine shows
    // the speaker's and hides the listener's.
    character(GirlFace)->setVisible(false);
    make(BoyFace);
    character(GirlFace)->setAnimation(kTrack, "Idle", true);
    character(BoyFace)->setAnimation(kTrack, "Idle", true);

    addIdleSkeleton(character(GirlAtPhone), kPhoneIdles);
    addIdleSkeleton(character(BoyAtPhone), kPhoneIdles);
    addIdleSkeleton(character(GirlFace), kFaceIdles);
    addIdleSkeleton(character(BoyFace), kFaceIdles);
}

void chitchat_view::createChat() {
    for (int person : {Boy, Girl}) {
        const BubbleSetup& setup = kBubbles[person];
        ThinkBubble& thought = thoughts_[static_cast<std::size_t>(person)];
        thought = ThinkBubble::add(this, setup.picture, fitted(setup.place), 0, setup.firstText, kThoughtStyle);
        thought.bubble->setScale(kBubbleScale);
        thought.bubble->setVisible(false);
    }

    messageText_ = stage::Label::createWithSystemFont("", kSystemFont, kMessageSize, kMessageBox);
    // Anchored at its top left corner, the box keeps its first line in place however many lines
    // the text fills.
    messageText_->setAnchorPoint({0.0f, 1.0f});
    messageText_->setPosition(kMessagePlace.x, kMessagePlace.y - static_cast<float>(I5_Width));
    messageText_->setTextColor(kMessageColour);
    addChild(messageText_, 0);

    nextButton_ = createSprite(this, kNextButton, fitted(kNextPlace), 0);
}

void chitchat_view::Create_StartingHint() {
    hintShown_ = true;
    hint_ = StartHint::add(this, kHintStyle);
    // The hint's voice and the reminders share one id: the first touch stops either.
    StartHint::sayVoiceSoon(this, reminderVoiceId_);
}

void chitchat_view::Hide_StartingHint() {
    hintShown_ = false;
    hint_.dismiss();
    // While the narration stands it takes every touch, so Next answers from the moment it is gone,
    // whether it ran to its end or was skipped.
    IntroScreen::addTo(this, kNarrationDelay, kNarration, kNarrationVoice, kNarrationSeconds,
                       stage::Sequence::create(stage::DelayTime::create(kNarrationTail),
                                               stage::CallFunc::create([this] { chatStarted_ = true; })));
    chatStarted_ = true;
}

void chitchat_view::StartView() { chatStarted_ = true; }

void chitchat_view::everyTouchBegan() {
    endReminders();
}

bool chitchat_view::pauseCheck() { return !hintShown_ && background_->getNumberOfRunningActions() == 0; }

// The touch that dismisses the hint is used up here, so it cannot also press Next.
bool chitchat_view::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (hintShown_) {
        Hide_StartingHint();
        return false;
    }
    if (!chatStarted_) return true;
    // Nothing holds Next back but the typing and the thoughts' touch locks.
    if (nextButton_->getBoundingBox().containsPoint(touchPoint_) && typedCount_ == 0) {
        ++chatStep_;
        TapSound();
        // Past the last step a tap still counts and sounds but plays nothing, which keeps the
        // lookup inside the table.
        if (chatStep_ <= kChatStepCount) playStep(chatStep_);
    }
    return true;
}

// The order counts: playLine hides the listener's face, so showsFace has to come after it to bring
// that face back in the same step.
void chitchat_view::playStep(int number) {
    stage::Log::debug("chitchat", "ViewStep : %d", number);
    const ChatStep& row = chatStep(number);
    if (row.line.speaker != kNobody) playLine(row.line);
    hideBubbles(row.thoughtHides);
    if (row.showsFace != kNobody) character(faceOf(row.showsFace))->setVisible(true);
    // The reply, if the step has one, follows the first thought.
    const ChatLine* reply = row.reply.speaker != kNobody ? &row.reply : nullptr;
    for (const ChatThought& thought : row.thoughts) {
        if (thought.thinker == kNobody) continue;
        think(thought, reply);
        reply = nullptr;
    }
    // During a thought nothing is being typed, so this lock alone holds Next back. If it were
    // shorter than the bubble's time, a tap could start the next step before the pending reply.
    if (row.touchLock > 0.0f) TouchMethod(row.touchLock);
    if (row.endsLevel) endChat();
}

void chitchat_view::playLine(const ChatLine& line) {
    playSFX(line.voice);
    int listener = line.speaker == Girl ? Boy : Girl;
    character(faceOf(line.speaker))->setVisible(true);
    character(faceOf(listener))->setVisible(false);
    hideBubbles(line.hides);
    createString(line.text);
    LipsingAnimation(character(faceOf(line.speaker)), kLipAnimation, line.lipSeconds, background_);
    // The speaker's value serves directly as the index of the figure at the phone, while faceOf
    // leads to the chat face. The lips run with background_, whose running actions pauseCheck
    // counts.
    playRun(character(line.speaker), line.phone);
}

// The reply is kept as a pointer until the bubble's time is up, so the row it belongs to must
// outlive this call.
void chitchat_view::think(const ChatThought& thought, const ChatLine* reply) {
    if (thought.voice) playSFX(thought.voice);
    playRun(character(thought.thinker), thought.animations);
    ThinkBubble& bubble = thoughts_[static_cast<std::size_t>(thought.thinker)];
    bubble.bubble->setVisible(true);
    bubble.text->setString(thought.text);
    // When the bubble has stood its time it goes, and the reply comes in its place.
    int thinker = thought.thinker;
    bubble.bubble->runAction(stage::Sequence::create(stage::DelayTime::create(thought.bubbleSeconds),
                                                     stage::CallFunc::create([this, thinker, reply] {
                                                         hideBubbles(bubbleOf(thinker));
                                                         if (reply) playLine(*reply);
                                                     })));
}

void chitchat_view::endChat() {
    // Scale 0 hides Next and also shrinks the bounding box that the tap test uses.
    nextButton_->setScale(0.0f);
    addCompletionParticles(kParticlesZ);
    burstCompletion(kBurstDelay);
    runAction(stage::Sequence::create(stage::DelayTime::create(kLevelEndDelay),
                                      stage::CallFunc::create([this] { showLevelComplete(); })));
}

// The argument is a set of bits, so one call can hide both bubbles, and 0 hides neither.
void chitchat_view::hideBubbles(Bubbles bubbles) {
    for (int person : {Girl, Boy})
        if (bubbles & bubbleOf(person)) thoughts_[static_cast<std::size_t>(person)].bubble->setVisible(false);
}

// An empty run leaves the track as it is. Otherwise the first name replaces the current animation
// and the rest queue behind it, up to the first null or the array's end: {A, B, null} plays A
// once, then B once.
void chitchat_view::playRun(stage::SkeletonNode* skeleton, const AnimationRun& run) {
    if (!run[0]) return;
    skeleton->setAnimation(kTrack, run[0], false);
    for (std::size_t i = 1; i < run.size() && run[i]; ++i) skeleton->addAnimation(kTrack, run[i], false);
}

void chitchat_view::createString(const char* line) { typeLine(this, messageText_, line, typedCount_, 0.0f); }

}  // namespace game
