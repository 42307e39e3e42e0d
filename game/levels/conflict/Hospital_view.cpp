/*
 * Builds the treatment ward and runs what surrounds the tools: the thoughts, the page arrows, the
 * hint hand and the closing talk. Progress is kept on the nodes themselves: opacity tells whether
 * a tool or arrow is open and how far a wound has come, and a tool's tag tells whether it is held.
 * A touch goes to the arrows first and then to the tools, and the tool handling in turn calls
 * thinkBubbl(), handindication() and endConvertion(). The order of creation matters, both for
 * drawing among equal z and because later steps read nodes made earlier.
 */
#include "game/levels/conflict/Hospital_view.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/HandBlink.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/TreatmentScript.h"

namespace game {

using namespace treatment;
using hospital::kCharacterTrack;

namespace {

// Only the unscaled part of the text's place is used, because the label lies inside the bubble and
// addBubble() puts the window factors on the bubble's own scale.
constexpr ThoughtStyle kThoughtStyle{
    .font = kThoughtFont,
    .systemFont = true,
    .size = kThoughtSize,
    .box = {kThoughtBox, kThoughtBox},
    .anchor = {0.0f, 1.0f},
    .place = {kThoughtPlace.addX, kThoughtPlace.addY},
};

// A sprite made by createSprite on the scene layer takes the window factors as its scale.
stage::Sprite* addFittedSprite(stage::Node* parent, const char* file, const DesignPlace& place, int z = 0) {
    return createSprite(parent, file, fitted(place), z);
}

stage::Sprite* addBubble(stage::Node* layer, const char* picture, const DesignPlace& place, stage::Label** text) {
    ThinkBubble made = ThinkBubble::add(layer, picture, fitted(place), 0, "", kThoughtStyle);
    ScreenFit fit = currentFit();
    made.bubble->setScale(fit.kx, fit.ky);
    made.bubble->setVisible(false);
    *text = made.text;
    return made.bubble;
}

}  // namespace

stage::Scene* Hospital_view::createScene() { return createSceneOf<Hospital_view>(); }

bool Hospital_view::init() {
    if (!LevelScene::init()) return false;
    // Read after the base class's init, so that restScale() returns to the scale creation left,
    // which need not be 1 or equal in x and y.
    restingScale = {getScaleX(), getScaleY()};
    return true;
}

std::string Hospital_view::backgroundMusic() const { return kMusic; }

NameList Hospital_view::reminderLines() const { return kReminders; }

NameList Hospital_view::idleVoicePrefixes() const { return kIdleVoicePrefixes; }

void Hospital_view::createContent() {
    // Set before createPanel(), because the heights of the panel and of the tools both add it.
    panelRise = kPanelRise;
    addCompletionParticles(kParticlesZ);
    narrationOverlay = IntroScreen::create();
    addChild(narrationOverlay, kNarrationZ, kNarrationTag);
    // The step the card ends with names no sound: nothing follows it.
    narrationOverlay->StartIntroScreen(kNarrationDelay, kNarrationText, kNarrationVoice, kNarrationDuration, nullptr);

    createWard();
    createWounds();
    createPanel();
    createRings();
    createBubbles();

    hintHand = createSprite(this, kHintHand, kParkedPlace, kTopZ);
    // Needs the tweezers to be in place, so the hand is made after createPanel().
    hintHand->runAction(handBlinkForever(tool(Tweezers)->getPosition()));

    // The wait runs on the layer, not on the bubble: onTouchesBegan() takes a running action on
    // the bubble as a thought on show and would refuse picks during the whole wait.
    runAction(stage::Sequence::create(stage::DelayTime::create(kFirstThoughtAt),
                                      stage::CallFunc::create([this] { thinkBubbl(1); })));

    // The layer itself is squashed by the shared tall-screen rule.
    stretchForTallScreen(wardBg);
}

// The props and figures share z 0, so the order here is the drawing order: Lisa behind the bed,
// the boy on it. createWounds() adds the bed's top last, over the boy.
void Hospital_view::createWard() {
    wardBg = addPicture(this, kWardBackground, windowCentre());

    injuryProp = addFittedSprite(this, kInjuryProp, kInjuryPropPlace);
    chair = addFittedSprite(this, kChair, kChairPlace);
    girlSkeleton = createSkeletonAnimation(this, kGirlJson, kGirlAtlas, kCharacterScale, fitted(kGirlPlace), 0);
    girlSkeleton->setAnimation(kCharacterTrack, kIdleAnimation, true);
    bed = addFittedSprite(this, kBed, kBedPlace);
    bedLeg = addFittedSprite(this, kBedLeg, kBedLegPlace);
    boySkeleton = createSkeletonAnimation(this, kBoyJson, kBoyAtlas, kCharacterScale, fitted(kBoyPlace), 0);
    // Filled as soon as the boy exists, and before the first use of slots on the next line; the
    // tool handling later reads and writes the wounds' alphas through it without testing the
    // optional.
    slots.emplace(boySkeleton, kShownAtStart);
    for (const char* slot : kHiddenAtStart) slots->setAlpha(slot, 0.0f);
    boySkeleton->setAnimation(kCharacterTrack, kIdleAnimation, true);

    addIdleSkeleton(girlSkeleton, kGirlIdles);
    addIdleSkeleton(boySkeleton, kBoyIdles);
}

// The markers stay hidden and serve as data: their boxes are the areas hits() tests and their
// opacities hold each wound's stage.
void Hospital_view::createWounds() {
    for (std::size_t i = 0; i < woundMarkers.size(); ++i) {
        woundMarkers[i] = addFittedSprite(this, kWoundMarker, kWoundPlaces[i]);
        woundMarkers[i]->setVisible(false);
        woundMarkers[i]->setOpacity(kUntreated);
    }
    bedTop = addFittedSprite(this, kBedTop, kBedTopPlace);
}

void Hospital_view::createPanel() {
    float panelY = kPanelY - static_cast<float>(I5_Width) + static_cast<float>(panelRise);
    toolPanel = createSprite(this, kToolPanel, {kPanelX, panelY});
    nextButton = addFittedSprite(toolPanel, kNextButton, kNextButtonPlace, kPageButtonZ);
    prevButton = addFittedSprite(toolPanel, kPrevButton, kPrevButtonPlace, kPageButtonZ);
    // The first page is on show, so there is nothing to go back to yet.
    prevButton->setOpacity(kLocked);

    // The second page's tools wait off the right edge; every tool but the tweezers waits its turn.
    for (int t = 0; t < kToolCount; ++t) {
        auto index = static_cast<std::size_t>(t);
        toolSprites[index] = createSprite(this, kTools[index].panelPicture, panelPlace(static_cast<Tool>(t)));
        if (t != Tweezers) toolSprites[index]->setOpacity(kLocked);
    }
}

void Hospital_view::createRings() {
    // Builds a fresh action at each call, since one instance cannot drive several rings. The rings
    // pulse while hidden too, so showing one later takes no restart.
    auto pulseForever = [] {
        std::vector<stage::FiniteTimeAction*> steps;
        for (float scale : kPulseScales) steps.push_back(stage::ScaleTo::create(kPulseStep, scale));
        return stage::RepeatForever::create(stage::Sequence::create(steps));
    };
    for (std::size_t i = 0; i < woundIndicators.size(); ++i) {
        woundIndicators[i] = addFittedSprite(this, kWoundIndicator, kWoundPlaces[i]);
        woundIndicators[i]->runAction(pulseForever());
        woundIndicators[i]->setVisible(false);
    }
}

void Hospital_view::createBubbles() {
    thinkBubble1 = addBubble(this, kGirlBubble, kGirlBubblePlace, &thinkText1);
    thinkBubble2 = addBubble(this, kBoyBubble, kBoyBubblePlace, &thinkText2);
}

bool Hospital_view::onTouchesBegan(stage::Touch*, stage::Event*) {
    // Any touch off the pause button ends the reminders for good.
    endRemindersForGood();

    // While a thought is on show, nothing is picked and no page turned.
    if (thinkBubble1->getNumberOfRunningActions() > 0) return true;
    // The arrows are children of the panel, so the touch is converted to the panel's space for
    // them; the tools hang on the layer and take the point unchanged.
    turnPage(toolPanel->getParentToNodeTransform().apply(touchPoint_));
    pickTool(touchPoint_);
    return true;
}

void Hospital_view::turnPage(const stage::Vec2& point) {
    // Each turn locks the pressed arrow and opens the other, so the same page cannot be asked for
    // twice running. pageMove has to be set before Nextprev(), which computes the new places from
    // it.
    auto turn = [this](stage::Sprite* pressed, stage::Sprite* other, int page) {
        TapSound();
        TouchMethod(kTouchRest);
        pressed->setOpacity(kLocked);
        other->setOpacity(kOpen);
        pageMove = page;
        Nextprev();
    };
    if (boxContains(nextButton, point) && nextButton->getOpacity() == kOpen)
        turn(nextButton, prevButton, kShowSecondPage);
    else if (boxContains(prevButton, point) && prevButton->getOpacity() == kOpen)
        turn(prevButton, nextButton, kShowFirstPage);
}

// Every tool moves, locked or spent ones included, so the whole set keeps its layout on both
// pages.
void Hospital_view::Nextprev() {
    if (pageMove != kShowSecondPage && pageMove != kShowFirstPage) return;
    for (int t = 0; t < kToolCount; ++t) {
        stage::Sprite* sprite = tool(static_cast<Tool>(t));
        sprite->runAction(stage::Sequence::create(stage::MoveTo::create(kPageTurn, panelPlace(static_cast<Tool>(t)))));
    }
}

// Whatever is not kShowSecondPage counts as the first page, which lets createPanel() place the
// tools before an arrow was ever pressed. The page is read at each call, so a returning tool goes
// to where it belongs on the page then showing.
stage::Vec2 Hospital_view::panelPlace(Tool t) const {
    const auto& pageX = pageMove == kShowSecondPage ? kSecondPageX : kFirstPageX;
    const ToolSpec& spec = kTools[static_cast<std::size_t>(t)];
    return {pageX[static_cast<std::size_t>(t)],
            spec.panelY - static_cast<float>(I5_Width) + static_cast<float>(panelRise)};
}

void Hospital_view::thinkBubbl(int n) {
    // Thoughts count from 1, so n = 1 reads entry 0. The tool tables pass their numbers straight
    // in, and one outside the range passes silently.
    if (n < 1 || n > static_cast<int>(kThoughts.size())) return;
    const Thought& thought = kThoughts[static_cast<std::size_t>(n - 1)];
    thinkBubble1->setVisible(true);
    // Said over whatever is being said.
    sayLine(thought.voice, LineStops{.reminder = false, .previous = false});
    thinkText1->setString(thought.text);
    girlSkeleton->setAnimation(kCharacterTrack, kThinkAnimation, false);
    // This action is also the lock that onTouchesBegan() tests: for thought.hold seconds the
    // bubble has an action running, and picks and page turns are refused.
    thinkBubble1->runAction(stage::Sequence::create(stage::DelayTime::create(thought.hold), stage::Hide::create()));
}

void Hospital_view::handindication() {
    hintHand->setVisible(true);
    // The hand's earlier blinks are not stopped here; a pick stops them.
    for (stage::Sprite* sprite : toolSprites)
        if (sprite->getOpacity() == kOpen) {
            // The search goes in tool order and stops at the first open one; with none open, no
            // new blink starts.
            hintHand->runAction(handBlinkForever(sprite->getPosition() - stage::Vec2{0.0f, kHintBelowTool}));
            return;
        }
}

void Hospital_view::endConvertion() {
    // Nothing switches touches on again.
    DisableTouch();
    thinkBubble1->setPosition(fitted(kGirlBubbleClosingPlace));

    auto setText = [this](const ClosingText& line) {
        // The line is copied into the callback, which runs later, during the talk.
        return [this, line] { (line.bubble == kLisaBubble ? thinkText1 : thinkText2)->setString(line.text); };
    };
    // The lists carry no names, so their order ties them to the beats of kClosingTalk: the girl,
    // the boy and the two bubbles as nodes, then the text changes followed by the praise bursts as
    // calls. Keep the order when adding entries.
    BeatCast cast{.nodes = {girlSkeleton, boySkeleton, thinkBubble1, thinkBubble2}, .calls = {}};
    for (const ClosingText& line : kClosingTexts) cast.calls.push_back(setText(line));
    for (float delay : kPraiseBurstDelays) cast.calls.push_back([this, delay] { burstCompletion(delay); });
    wardBg->runAction(beatSequence(kClosingTalk, cast));
}

}  // namespace game
