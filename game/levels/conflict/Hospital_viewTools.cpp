// The treatment's tools: a pick from the panel, the drag over the wounds, what each tool does to them,
// and the way back to the panel. The order of the tools rests on their opacities alone: only an open
// tool (255) is picked, and using one up opens the next.
#include <optional>
#include <span>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/ImageChange.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TagChange.h"
#include "game/levels/conflict/HospitalCommon.h"
#include "game/levels/conflict/Hospital_view.h"

namespace game {

using namespace treatment;
using hospital::kCharacterTrack;

namespace {

const ToolSpec& specOf(Tool tool) { return kTools[static_cast<std::size_t>(tool)]; }

// The tables may differ in length, so a span is returned; it points into the constant tables and
// copies nothing. A value outside the enum gives an empty span, hence no rings.
std::span<const RingRule> ringsOnPick(Tool tool) {
    switch (tool) {
    case Tweezers: return kTweezersRings;
    case Ointment: return kOintmentRings;
    case Cotton: return kCottonRings;
    case Bandage: return kBandageRings;
    case Plaster: return kPlasterRings;
    }
    return {};
}

}  // namespace

void Hospital_view::pickTool(const stage::Vec2& point) {
    // Tools do not overlap, so at most one is picked.
    for (int t = 0; t < kToolCount; ++t) {
        auto picked = static_cast<Tool>(t);
        stage::Sprite* sprite = tool(picked);
        // The used-up tag lasts only until returnToPanel() replaces it with kReturnedTag; after
        // that the opacity test alone can keep a spent tool out.
        if (!boxContains(sprite, point) || sprite->getTag() == kUsedUpTag || sprite->getOpacity() != kOpen) continue;
        TapSound();
        setScale(kHeldZoom);
        hintHand->stopAllActions();
        park(hintHand);
        // Cancels the hint that release() scheduled under the same key; otherwise the hand would
        // appear while the tool is in use.
        unschedule("handindication");
        hintHand->setVisible(false);
        // The lowest bit decides: a draw of 7 speaks the line, a draw of 6 stays silent.
        if (randomDraw() & 1u) sayLine(specOf(picked).pickVoice);
        showRingsFor(picked);
        sprite->setTexture(specOf(picked).heldPicture);
        sprite->setTag(kHeldTag);
        sprite->setLocalZOrder(kHeldZ);
    }
}

void Hospital_view::showRingsFor(Tool picked) {
    for (const RingRule& rule : ringsOnPick(picked)) {
        // Only made visible, with its opacity left alone: a ring that hideRing() took to 0 stays
        // unseen, so a treated wound is not pointed out again. The other rules need an exact match
        // with the marker's stage, and showRing() restores the opacity as well.
        if (rule.progress == kAnyProgress)
            ring(rule.ring)->setVisible(true);
        else if (marker(rule.marker)->getOpacity() == rule.progress)
            showRing(rule.ring);
    }
}

void Hospital_view::onTouchesMoved(stage::Touch*, stage::Event*) {
    std::optional<Tool> held = heldTool();
    if (!held) return;
    const ToolSpec& spec = specOf(*held);
    tool(*held)->setPosition(touchPoint_ + stage::Vec2{spec.held.x, spec.held.y});
    switch (*held) {
    // Returns without checkUsedUp(): pluck() clears the thorn's slot at once, so the check could
    // send the tweezers home while the pluck is still being played. endPluck() calls release(),
    // which makes the check instead.
    case Tweezers: dragTweezers(); return;
    case Ointment: dragOintment(); break;
    case Cotton: dragCotton(); break;
    case Bandage: dragBandage(); break;
    case Plaster: dragPlaster(); break;
    }
    checkUsedUp(*held);
}

// At most one thorn is plucked per move. An alpha of 0 means the thorn is out already, and the
// search goes on to the next.
void Hospital_view::dragTweezers() {
    for (const Thorn& thorn : kThorns)
        if (hits(Tweezers, thorn.wound) && slots->alpha(thorn.slot) != 0.0f) {
            pluck(thorn);
            return;
        }
}

void Hospital_view::pluck(const Thorn& thorn) {
    TouchMethod(kPluckTouchesOff);
    playOnBoy(kPluckAnimation);
    // This stage is lent for the length of the pluck; endPluck() sets the marker back to
    // kUntreated.
    if (thorn.marksWound) marker(thorn.wound)->setOpacity(kOintmentFull);
    stage::Sprite* tweezers = tool(Tweezers);
    // The tilts below turn about this point instead of the picture's centre. endPluck() restores
    // the centre, on which the offset between touch and tool depends.
    tweezers->setAnchorPoint({kPluckAnchor.x, kPluckAnchor.y});
    hideRing(thorn.wound);
    playSFX(kPluckSound);
    tweezers->setTexture(kPluckPicture);
    // Cleared before the animation starts, so a further move cannot pluck the same thorn again.
    slots->setAlpha(thorn.slot, 0.0f);
    // The last callback keeps a reference to the thorn. That holds because dragTweezers() passes
    // entries of the constant table; a temporary would be gone by the time it runs.
    tweezers->runAction(stage::Sequence::create(
        stage::Place::create(fitted(thorn.pluckPlace)), stage::RotateTo::create(kPluckFirstTilt, kPluckTilt),
        stage::RotateTo::create(thorn.settle, 0.0f), stage::RotateTo::create(kPluckSecondTilt, kPluckTilt),
        stage::RotateTo::create(thorn.settle, 0.0f), stage::CallFunc::create([this, &thorn] { endPluck(thorn); })));
}

void Hospital_view::endPluck(const Thorn& thorn) {
    tool(Tweezers)->setAnchorPoint({0.5f, 0.5f});
    toolBurst(fitted(kPluckBurstPlace), kPluckBurstDelay);
    if (thorn.marksWound) marker(thorn.wound)->setOpacity(kUntreated);
    thinkBubbl(thorn.thinkBubble);
    // The touch that started the pluck gets no more events: this is its release.
    release();
}

// One wound is treated per move: the return after the acting branch keeps a tool that touches two
// boxes from working on both, and a wound already full is passed over.
void Hospital_view::dragOintment() {
    for (const OintmentWound& wound : kOintmentWounds) {
        if (!hits(Ointment, wound.wound) || slots->alpha(wound.slot) == 1.0f) continue;
        hideRing(wound.wound);
        playOnBoy(kOintmentAnimation);
        // At most one cream sound per gap.
        if (wardBg->getNumberOfRunningActions() == 0) {
            playSFX(kCreamSound);
            // The delay changes nothing on the background. It is a timer, and while it runs the
            // count tested above is not 0.
            wardBg->runAction(stage::DelayTime::create(kCreamSoundGap));
        }
        // 0.2, 0.4, 0.6, 0.8, then exactly 1.0 on the fifth acting move.
        if (slots->add(wound.slot, kAlphaStep) == 1.0f) {
            toolBurst(marker(wound.burstMarker)->getPosition(), wound.burstDelay);
            marker(wound.wound)->setOpacity(kOintmentFull);
            thinkBubbl(wound.thinkBubble);
        }
        return;
    }
}

void Hospital_view::dragCotton() {
    for (const CottonWound& wound : kCottonWounds) {
        if (!hits(Cotton, wound.wound) || slots->alpha(wound.first) == 0.0f) continue;
        hideRing(wound.wound);
        playOnBoy(kCottonAnimation);
        rubVoiceId = stage::Audio::instance().playEffect(kRubSound);
        // From 1.0 the fifth step leaves about 3.3e-8, still above 0: the sixth wipes the wound.
        float first = slots->add(wound.first, -kAlphaStep);
        // The second slot fades in step with the first, but the first alone decides when the wound
        // is done.
        slots->add(wound.second, -kAlphaStep);
        if (!(first > 0.0f)) {
            // Both are written as exactly 0, whatever small or negative rest the steps left,
            // because the test at the top of the loop and usedUp() compare for equality.
            slots->setAlpha(wound.first, 0.0f);
            slots->setAlpha(wound.second, 0.0f);
            toolBurst(marker(wound.wound)->getPosition(), kCottonBurstDelay);
            marker(wound.wound)->setOpacity(kWiped);
        }
        return;
    }
}

void Hospital_view::dragBandage() {
    // The hand is tested first, so when the bandage meets both wounds the hand is dressed and the
    // head has to wait for a later move. The hand is done in one step, while the head starts a
    // timed wrap.
    if (hits(Bandage, kHandWound) && slots->alpha(kHandDressing) != 1.0f) {
        hideRing(kHandWound);
        // Queued with no extra delay behind what is playing, so the boy's current animation is not
        // cut off.
        boySkeleton->addAnimation(kCharacterTrack, kDressingAnimation, false, 0.0f);
        slots->setAlpha(kHandDressing, 1.0f);
        toolBurst(marker(kHandBurstMarker)->getPosition(), kDressingBurstDelay);
        marker(kHandWound)->setOpacity(kDressed);
    } else if (hits(Bandage, kHeadWound) && slots->alpha(kHeadBandages[0]) != 1.0f) {
        // The head's own first bandage says whether it is wrapped: the blood is gone by now.
        TouchMethod(kWrapTouchesOff);
        hideRing(kHeadWound);
        boySkeleton->addAnimation(kCharacterTrack, kDressingAnimation, false, 0.0f);
        wrapHead();
        thinkBubbl(kHeadThinkBubble);
    }
}

void Hospital_view::wrapHead() {
    std::vector<stage::FiniteTimeAction*> steps{stage::Place::create(fitted(kWrapCentre))};
    for (const WrapStep& step : kWrapSteps) {
        steps.push_back(stage::MoveTo::create(step.seconds, fitted(step.to)));
        // A negative number marks a step that only moves; otherwise the bandage appears once the
        // move to that point has ended.
        if (step.showsBandage >= 0) {
            const char* bandage = kHeadBandages[static_cast<std::size_t>(step.showsBandage)];
            steps.push_back(stage::CallFunc::create([this, bandage] { slots->setAlpha(bandage, 1.0f); }));
        }
    }
    // Up to here the bandage still counts as held. The tag changes before the way back, so
    // heldTool() no longer finds it while it travels.
    steps.push_back(TagChange::create(kReturnedTag));
    steps.push_back(stage::MoveTo::create(kWrapBackToPanel, panelPlace(Bandage)));
    steps.push_back(ImageChange::create(specOf(Bandage).panelPicture, kPictureSwap));
    steps.push_back(stage::CallFunc::create([this] { endHeadWrap(); }));
    tool(Bandage)->runAction(stage::Sequence::create(steps));
}

void Hospital_view::endHeadWrap() {
    slots->setAlpha(kHeadBandages[3], 1.0f);
    toolBurst(marker(kHeadWound)->getPosition(), kDressingBurstDelay);
    marker(kHeadWound)->setOpacity(kDressed);
    // The wrap ends outside any move, so no checkUsedUp() follows it. If the hand was dressed
    // before the head, the plaster is opened here; if not, the bandage stays open for the hand.
    // The last bandage must be set first, since usedUp() reads the slots.
    if (usedUp(Bandage)) {
        tool(Bandage)->setOpacity(kLocked);
        tool(Plaster)->setOpacity(kOpen);
    }
    restScale();
}

void Hospital_view::dragPlaster() {
    if (!hits(Plaster, kCastWound) || slots->alpha(kLegCast) == 1.0f) return;
    boySkeleton->addAnimation(kCharacterTrack, kDressingAnimation, false, 0.0f);
    slots->setAlpha(kLegCast, 1.0f);
    hideRing(kCastWound);
    toolBurst(marker(kCastWound)->getPosition(), kCastBurstDelay);
    // The cast's alpha of 1 stops the guard above from letting a second move through, so the
    // closing talk is scheduled once.
    scheduleOnce([this](float) { endConvertion(); }, kClosingAfterCast, "endConvertion");
}

void Hospital_view::checkUsedUp(Tool held) {
    if (!usedUp(held)) return;
    // Takes the held tag away at once: the rest of the drag moves nothing, and the later release()
    // finds no tool to send back a second time.
    useUp(held);
    stage::Sprite* sprite = tool(held);
    // Comes after useUp(), which has just set the opacity to kLocked and would overwrite the value
    // given here.
    if (held == Bandage) {
        hideRing(kHandWound);
        hideRing(kHeadWound);
        // Where the bandage stays when the hand is dressed after the head.
        sprite->setOpacity(kBandageHandLast);
    }
    sprite->setLocalZOrder(kReturnedZ);
    TouchMethod(kTouchRest);
    restScale();
    returnToPanel(held);
}

void Hospital_view::onTouchesEnded(stage::Touch*, stage::Event*) { release(); }

// Also runs when nothing is held: the zoom is undone, the rings go and the hint is scheduled anew
// in any case.
void Hospital_view::release() {
    restScale();
    stage::Audio::instance().stopEffect(rubVoiceId);
    if (std::optional<Tool> held = heldTool()) {
        // Checked before the return, while the tool still has its held tag; held is a copy, so it
        // stays valid after useUp() changes that tag.
        if (usedUp(*held)) useUpOnRelease(*held);
        tool(*held)->setLocalZOrder(kReturnedZ);
        TouchMethod(kTouchRest);
        returnToPanel(*held);
    }
    // Only the visibility is cleared. The opacities stay and remember at the next pick which rings
    // were done with.
    for (stage::Sprite* ring : woundIndicators) ring->setVisible(false);
    hintHand->setVisible(false);
    scheduleOnce([this](float) { handindication(); }, kHintAfterRelease, "handindication");
}

// Only the tweezers are normally used up here; the other tools are used up by their last move.
void Hospital_view::useUpOnRelease(Tool held) {
    useUp(held);
    // Rings count from 1, so 0 marks an unused place in the row. hideRing() left these rings at
    // opacity 0, and without the reset the next tool's pick could make them visible but not seen.
    for (int n : kUseUps[static_cast<std::size_t>(held)].rings)
        if (n > 0) ring(n)->setOpacity(kOpen);
}

void Hospital_view::useUp(Tool held) {
    tool(held)->setTag(kUsedUpTag);
    tool(held)->setOpacity(kLocked);
    // The plaster is the last tool: 4 + 1 is not below 5, so nothing further is opened.
    if (held + 1 < kToolCount) tool(static_cast<Tool>(held + 1))->setOpacity(kOpen);
    hintHand->stopAllActions();
}

// The tool's position plus the offset gives the corner of the hit area. Tool and marker are both
// children of the layer, so their boxes compare without conversion.
bool Hospital_view::hits(Tool held, int wound) const {
    const ToolSpec& spec = specOf(held);
    stage::Vec2 at = tool(held)->getPosition();
    stage::Rect area{at.x + spec.hitOffset.x, at.y + spec.hitOffset.y, spec.hitSize.x, spec.hitSize.y};
    return area.intersectsRect(marker(wound)->getBoundingBox());
}

bool Hospital_view::usedUp(Tool held) const {
    const UseUp& rule = kUseUps[static_cast<std::size_t>(held)];
    // Empty places in a row are skipped, and all the slots named must equal the rule's alpha
    // exactly, which is why the tools finish on exact values.
    for (const char* slot : rule.slots)
        if (slot && slots->alpha(slot) != rule.alpha) return false;
    return true;
}

// A drag calls this on many moves, and setting the same animation again would restart it each
// time. An empty track gives null, and the animation is then set directly.
void Hospital_view::playOnBoy(const char* animation) {
    stage::TrackEntry* current = boySkeleton->getCurrent(kCharacterTrack);
    if (current && current->getAnimationName() == animation)
        boySkeleton->addAnimation(kCharacterTrack, animation, false, 0.0f);
    else
        boySkeleton->setAnimation(kCharacterTrack, animation, false);
}

void Hospital_view::toolBurst(const stage::Vec2& at, float delay) {
    completionParticles_->ResetParticle(false, at, delay);
}

void Hospital_view::showRing(int n) {
    ring(n)->setOpacity(kOpen);
    ring(n)->setVisible(true);
}

// Opacity 0 outlasts release() and a later setVisible(true), so the ring stays away until
// showRing() or useUpOnRelease() opens it.
void Hospital_view::hideRing(int n) {
    ring(n)->setOpacity(0);
    ring(n)->setVisible(false);
}

// The tag is the only record of which tool is held, so changing it is enough to let go.
std::optional<Tool> Hospital_view::heldTool() const {
    for (int t = 0; t < kToolCount; ++t)
        if (tool(static_cast<Tool>(t))->getTag() == kHeldTag) return static_cast<Tool>(t);
    return std::nullopt;
}

void Hospital_view::returnToPanel(Tool held) {
    // The tag goes first, so the tool is not taken for held on its way, and the panel picture
    // comes back only after it has arrived.
    tool(held)->runAction(stage::Sequence::create(TagChange::create(kReturnedTag),
                                                  stage::MoveTo::create(kReturnTime, panelPlace(held)),
                                                  ImageChange::create(specOf(held).panelPicture, kPictureSwap)));
}

// Takes x and y apart, because the tall-screen rule may have left them different.
void Hospital_view::restScale() { setScale(restingScale.x, restingScale.y); }

}  // namespace game
