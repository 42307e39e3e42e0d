/*
 * Builds the teasing scene and steers it by two flags. hintShown_ is true from createContent until
 * the first touch, which swaps the hint for the narration overlay. storyReady_ then turns true
 * when the overlay's ending runs or update finds it gone, and only after that can a tap on Next
 * reach tease. Both timelines find their nodes and calls through cast, so its order must match the
 * enums in the layout and script headers.
 */
#include "game/levels/conflict/Teasing_view.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/TeasingScript.h"

namespace game {

namespace {

using namespace teasing;

constexpr StartHintStyle kHintStyle{};

}  // namespace

stage::Scene* Teasing_view::createScene() { return createSceneOf<Teasing_view>(); }

void Teasing_view::createContent() {
    background_ = addPicture(this, kBackground, windowCentre());

    createCharacters();

    nextButton_ = createSprite(this, kNextButton, fitted(kNextPlace), 0);

    thought_ = ThinkBubble::add(this, kBubble, fitted(kBubblePlace), 0, kThought, kThoughtStyle);
    thought_.bubble->setVisible(false);
    thought_.bubble->setScale(kBubbleScale);

    Create_StartingHint();
    stretchForTallScreen(background_);
}

void Teasing_view::createCharacters() {
    // The loop index doubles as the Character value, so kCharacters has to list its rows in enum
    // order: row 2 becomes characters_[FirstBoy].
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterSetup& setup = kCharacters[i];
        characters_[static_cast<std::size_t>(i)] =
            createSkeletonAnimation(this, setup.json, setup.atlas, 1.0f, fitted(setup.place), 0);
    }
    characters_[Girl]->setAnimation(kTrack, "Idle", true);
    characters_[Girl]->addAnimation(kTrack, "Idle_EB", false);
    characters_[SecondBoy]->setAnimation(kTrack, "Idle", true);

    // The delay leads each round and the nudge's beats all sit at 0 s, so the first nudge comes at
    // 10 s and the next at about 20 s. cast runs here before createContent makes the bubble, so
    // kBoysNudge must not name kBubbleNode.
    runAction(stage::RepeatForever::create(
        stage::Sequence::create(stage::DelayTime::create(kNudgeEvery), beatSequence(kBoysNudge, cast()))));
    characters_[FirstBoy]->setAnimation(kTrack, "Idle", true);

    addIdleSkeleton(characters_[Girl], kGirlIdles);
    addIdleSkeleton(characters_[SecondBoy], kBoyIdles);
    addIdleSkeleton(characters_[FirstBoy], kBoyIdles);
}

// Beats pick by position: nodes 0 to 2 are the characters, node 3 is kBubbleNode, and call 0 is
// kClearCharacters.
BeatCast Teasing_view::cast() {
    return {.nodes = {characters_[Girl], characters_[SecondBoy], characters_[FirstBoy], thought_.bubble},
            .calls = {[this] { clearCharacters(); }}};
}

void Teasing_view::Create_StartingHint() {
    hintShown_ = true;
    hint_ = StartHint::add(this, kHintStyle);
    StartHint::sayVoiceSoon(this, hintVoiceId_);
}

void Teasing_view::Hide_StartingHint() {
    hintShown_ = false;
    hint_.dismiss();
    // The hint's voice plays on into the narration. The story does not wait for the narration's
    // own ending (update opens it once the overlay is gone, however it went).
    IntroScreen::addTo(this, kNarrationDelay, kNarration, kNarrationVoice, kNarrationSeconds,
                       stage::Sequence::create(stage::DelayTime::create(kNarrationTail),
                                               stage::CallFunc::create([this] { storyReady_ = true; })));
}

void Teasing_view::update(float) {
    // While the overlay is still a child the story stays shut; once it is gone, one pass is enough
    // and the updates stop.
    if (getChildByTag(IntroScreen::kSceneTag)) return;
    storyReady_ = true;
    unscheduleUpdate();
}

bool Teasing_view::pauseCheck() { return !hintShown_ && storyReady_; }

bool Teasing_view::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (hintShown_) {
        Hide_StartingHint();
        return true;
    }
    if (!storyReady_) return true;
    // The teasing runs as an action on this button, so a second tap 2 s in finds it busy and does
    // not restart it.
    if (nextButton_->getBoundingBox().containsPoint(touchPoint_) && nextButton_->getNumberOfRunningActions() == 0)
        tease();
    // The first touch of the story that the pause button does not take ends the idle picks.
    unschedule("randoAnimation");
    return true;
}

void Teasing_view::tease() {
    nextButton_->setScale(0.0f);
    TapSound();
    unschedule("randoAnimation");
    // The boys' nudges every 10 s end here.
    stopAllActions();
    // This must follow stopAllActions on the scene, and running on the button is what makes the
    // busy test in onTouchesBegan work.
    nextButton_->runAction(beatSequence(kTeasing, cast()));
}

// The idle picks stop first so they cannot refill the emptied tracks. As the first beat of
// kTeasing, this also lets the queued animations start without waiting behind the looping idles.
void Teasing_view::clearCharacters() {
    unschedule("randoAnimation");
    for (stage::SkeletonNode* character : characters_) character->clearTracks();
}

}  // namespace game
