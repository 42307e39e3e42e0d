// Bath_view2's second view: the girl in the tub, the four tools, the strokes that count over her face
// and hair, and the drain that ends the scene.
#include <limits>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/ImageChange.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/Parking.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/morning/BathFrames.h"
#include "game/levels/morning/Bath_view2.h"
#include "game/levels/morning/Get_ready.h"

namespace game {

using namespace bath;

namespace {

using Checkpoints = std::array<stage::Sprite*, kCheckpointCount>;

constexpr std::size_t index(Tool tool) { return static_cast<std::size_t>(tool); }

// Checkpoints count from 0 and the skeleton's foam slots from 1, so checkpoint 0 has foam slot 1.
std::string foamSlot(int checkpoint) { return getFormatedString(kFoamSlotFormat, checkpoint + 1); }

// The first checkpoint at the tag that the stroke meets, walking from the first; -1 for none.
template <class Meets>
int firstMet(const Checkpoints& checkpoints, int tag, Meets meets) {
    // Where several checkpoints qualify, the lowest index wins. One whose tag has moved on is
    // passed over, so a stroke across two neighbours can reach the second once the first is done.
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        if (checkpoints[i]->getTag() == tag && meets(checkpoints[i]->getBoundingBox())) return static_cast<int>(i);
    return -1;
}

// Squared distances are enough for comparing and save the root: 9 beats 25 just as 3 beats 5. On a
// tie the lower index stays, because the test is strict.
int nearest(const Checkpoints& checkpoints, const stage::Vec2& point) {
    int found = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        float distance = (checkpoints[i]->getPosition() - point).lengthSquared();
        if (distance < best) {
            best = distance;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// The rectangle starts at its lower left corner, so a centre of (100, 50) and a side of 20 give a
// square from (90, 40) to (110, 60).
stage::Rect boxAround(const stage::Vec2& centre, float side) {
    return {centre.x - side / 2.0f, centre.y - side / 2.0f, side, side};
}

}  // namespace

// Expects tubGirl_ and the bubbles at 0 and 2 to exist already, as it moves the one and shows the
// others. The pink bubble at 1 is made here.
void Bath_view2::seconViewCreate() {
    setindication(kBrushHint);
    playSFX(kSecondViewVoice);
    secondViewActive_ = true;
    createSprite(this, kPanelPicture, fitted(kPanelPlace));

    tubGirl_->setPosition(fitted(kGirlPlace));
    bubbles_[1] = createSprite(this, kPinkBubble, fitted(kPinkBubblePlace));
    bubbles_[0]->setVisible(true);
    bubbles_[2]->setVisible(true);

    createCheckpoints();
    createTools();
    shampooBlob_ = createSprite(this, kShampooBlobPicture, fitted(kShampooBlobStart));
    // At scale 0 the blob can't be seen; pourShampoo grows it to full size as it falls into place.
    shampooBlob_->setScale(0.0f);

    addIdleSkeleton(tubGirl_, kTubGirlIdles);
    schedule([this](float) { randoAnimation(); }, "randoAnimation");
}

// Hair checkpoint i goes with foam slot i + 1. The checkpoints stay invisible: their boxes and
// positions say where a stroke lands, and their tags say how far that spot has come.
void Bath_view2::createCheckpoints() {
    for (std::size_t i = 0; i < kCheckpointCount; ++i) {
        hairCheckpoints_[i] = createSprite(this, kCheckpointPicture, fitted(kHairCheckpoints[i]));
        hairCheckpoints_[i]->setVisible(false);
        hairCheckpoints_[i]->setTag(kUntouched);
        HideSlot(tubGirl_, foamSlot(static_cast<int>(i)));
        faceCheckpoints_[i] = createSprite(this, kCheckpointPicture, fitted(kFaceCheckpoints[i]));
        faceCheckpoints_[i]->setVisible(false);
        faceCheckpoints_[i]->setTag(kUntouched);
    }
}

// A tool's opacity is also its state: kFree can be picked, kInHand follows the finger, and kBusy
// and kUsed do neither. Changing the opacity for looks alone would change what the tool can do.
void Bath_view2::createTools() {
    for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer}) {
        const ToolRow& row = kTools[index(each)];
        // The mask's bowl stands under the brush.
        if (each == Tool::Brush) creamBowl_ = createSprite(this, kCreamBowlPicture, fitted(kCreamBowlPlace), kRestZ);
        tools_[index(each)] = createSprite(this, row.restPicture, fitted(row.rest), kRestZ);
        tools_[index(each)]->setOpacity(row.startOpacity);
    }
    // The shampoo gets no held picture, because its bottle is itself carried. pickTool tells the
    // two kinds apart by this.
    createHeldTool(Tool::Shower, kShowerParticles, kShowerParticlesShift, true);
    createHeldTool(Tool::Brush, nullptr, {}, false);
    createHeldTool(Tool::Dryer, kDryerParticles, kDryerParticlesShift, false);
}

void Bath_view2::createHeldTool(Tool each, const char* particles, const stage::Vec2& particlesShift, bool stopped) {
    const ToolRow& row = kTools[index(each)];
    stage::Sprite* inHand = createSprite(this, row.heldPicture, kParkedPlace, kHeldZ);
    inHand->setVisible(false);
    // The anchor decides which point of the picture is placed at the finger plus the row's offset.
    inHand->setAnchorPoint(row.heldAnchor);
    held_[index(each)] = inHand;
    // The tip is a child of the held picture, so it travels with it, and row.tip is a place inside
    // that picture. strokeBox relies on this.
    tips_[index(each)] = createSprite(inHand, kTipPicture, row.tip);
    tips_[index(each)]->setVisible(false);
    if (!particles) return;
    stage::ParticleSystem* system = stage::ParticleSystem::create(particles);
    // The shift is added to the position the particle system already has after loading, not put in
    // its place.
    system->setPosition(system->getPosition() + particlesShift);
    inHand->addChild(system, kToolParticlesZ);
    if (stopped) system->stopSystem();
    particles_[index(each)] = system;
}

bool Bath_view2::inHand(Tool each) const { return tool(each)->getOpacity() == kInHand; }

// Every tool is tested, in order; only a free one is picked.
void Bath_view2::pickTools() {
    for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer})
        if (tool(each)->getBoundingBox().containsPoint(touchPoint_) && tool(each)->getOpacity() == kFree)
            pickTool(each);
}

void Bath_view2::pickTool(Tool each) {
    const ToolRow& row = kTools[index(each)];
    TapSound();
    pauseButton_->setOpacity(0);
    // The shower is used for several treatments. While the mask is on, its hint and voice are
    // about rinsing the mask instead of the ones in its row.
    if (each == Tool::Shower && maskOn_) {
        setindication(kRinseMaskHint);
        sayLine(kRinseMaskVoice);
    } else {
        setindication(row.pickHint);
        sayLine(row.pickVoice);
    }
    // The sound loops until returnTools or complete stops it through toolSoundId_.
    if (row.sound) playToolSound(row.sound, true);

    stage::Sprite* rest = tool(each);
    // Set ahead of the split below, so that inHand() is true for the bottle and for the tools with
    // a held picture alike.
    rest->setOpacity(kInHand);
    stage::Sprite* picture = held(each);
    if (!picture) {
        // The bottle itself goes into the hand. A return still under way would pull it back.
        rest->stopAllActions();
        rest->setTexture(row.heldPicture);
        rest->setLocalZOrder(kHeldZ);
        return;
    }
    // The panel's sprite is hidden but keeps its opacity, which still carries the state.
    rest->setVisible(false);
    // A tool picked again soon after its release may still be moving to the parked place, and that
    // move would pull it out of the hand.
    picture->stopAllActions();
    picture->setVisible(true);
    picture->setPosition(touchPoint_ + row.handOffset);
    if (stage::ParticleSystem* particles = particles_[index(each)]) {
        particles->resetSystem();
        particles->setVisible(true);
    }
}

// The state is looked up anew on each move, so a tool that a finished treatment took out of the
// hand no longer follows the finger, even if the touch goes on.
void Bath_view2::moveTools() {
    for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer}) {
        if (!inHand(each)) continue;
        const ToolRow& row = kTools[index(each)];
        switch (each) {
        case Tool::Shampoo: {
            stage::Sprite* bottle = tool(each);
            bottle->setPosition(touchPoint_);
            stage::Vec2 target = fitted(kPourTarget);
            // The fitted point is the lower left corner of the target, not its centre. Pouring
            // sets the bottle to kBusy, so the next move skips it and one pick pours once.
            if (bottle->getBoundingBox().intersectsRect(
                    {target.x, target.y, kPourTargetSize.width, kPourTargetSize.height}))
                pourShampoo();
            break;
        }
        case Tool::Shower:
            held(each)->setPosition(touchPoint_ + row.handOffset);
            moveShower();
            break;
        case Tool::Brush:
            held(each)->setPosition(touchPoint_ + row.handOffset);
            tryStroke(Treatment::Mask, strokeBox(each));
            break;
        case Tool::Dryer:
            held(each)->setPosition(touchPoint_ + row.handOffset);
            tryStroke(Treatment::Drying, strokeBox(each));
            break;
        }
    }
}

// The shower rinses the mask while it is on; then, in the same move, it wets the hair, or once the
// shampoo is lathered it rinses that out.
void Bath_view2::moveShower() {
    stage::Rect box = strokeBox(Tool::Shower);
    // These are two separate tests and not an if and else, because the last rinsing stroke clears
    // maskOn_ inside this call and the second test must see the new value.
    if (maskOn_) tryStroke(Treatment::MaskRinse, box);
    if (!maskOn_) tryStroke(shampooRinse_ ? Treatment::ShampooRinse : Treatment::Wetting, box);
}

// Acts on tools still in the hand. One whose treatment finished during the touch has left kInHand
// already, so it isn't set free again here.
void Bath_view2::returnTools() {
    for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer}) {
        if (!inHand(each)) continue;
        stage::Audio::instance().stopEffect(toolSoundId_);
        tubGirl_->setAnimation(kGirlTrack, kIdleAnimation, false);
        stage::Sprite* rest = tool(each);
        rest->setOpacity(kFree);
        rest->setLocalZOrder(kRestZ);
        if (each == Tool::Shampoo) {
            // The bottle has no separate picture in the hand, so it slides back itself and gets
            // its resting picture. The other tools reappear at once on the panel.
            rest->runAction(stage::MoveTo::create(kHeldReturnTime, fitted(kTools[index(each)].rest)));
            rest->setTexture(kTools[index(each)].restPicture);
        } else {
            rest->setVisible(true);
            returnHeld(held(each));
        }
    }
}

// Hidden before it moves, so the way to the parked place isn't seen. pickTool must stop this move
// when it takes the tool again.
void Bath_view2::returnHeld(stage::Sprite* picture) {
    picture->setVisible(false);
    picture->runAction(stage::MoveTo::create(kHeldReturnTime, kParkedPlace));
}

// The tool's tip, taken into the layer's space where the checkpoints stand: a square around the
// brush's, a small one left and down from the shower's or the dryer's.
stage::Rect Bath_view2::strokeBox(Tool each) const {
    stage::Sprite* tip = tips_[index(each)];
    // The tip's position is in its parent's space, so it goes through world space to reach the
    // layer's. This keeps the box right wherever the held picture is.
    stage::Vec2 at = convertToNodeSpace(tip->getParent()->convertToWorldSpace(tip->getPosition()));
    if (each == Tool::Brush) return boxAround(at, kBrushBoxSide);
    // With a side of 10 and the tip at (200, 300), the box runs from (190, 290) to (200, 300), so
    // the tip is its upper right corner.
    return {at.x - kTipBoxSide, at.y - kTipBoxSide, kTipBoxSide, kTipBoxSide};
}

void Bath_view2::tryStroke(Treatment treatment, const stage::Rect& box) {
    const TreatmentRow& row = treatmentRow(treatment);
    int checkpoint = -1;
    switch (row.area) {
    case StrokeArea::FaceRect: {
        // No tag is asked for here: strokes over the same spot count again, and the treatment ends
        // by the number of strokes, not by how much of the face was covered.
        if (!box.intersectsRect(kFaceRect)) return;
        // The mask goes on where the brush is.
        checkpoint = nearest(faceCheckpoints_, {box.getMidX(), box.getMidY()});
        break;
    }
    case StrokeArea::FaceCheckpoints:
    case StrokeArea::HairCheckpoints: {
        const Checkpoints& checkpoints = row.area == StrokeArea::FaceCheckpoints ? faceCheckpoints_ : hairCheckpoints_;
        // One call counts at most one checkpoint, even if the box touches several. Those at
        // another stage, by their tag, are ignored.
        checkpoint = firstMet(checkpoints, row.tagNeeded, [&](const stage::Rect& own) { return own.intersectsRect(box); });
        if (checkpoint < 0) return;
        break;
    }
    }
    countStroke(row, checkpoint);
}

// The finger lathers only where the shampoo is.
void Bath_view2::tryLather() {
    const TreatmentRow& row = treatmentRow(Treatment::Lather);
    // Tested with the touch point itself, since no tool is held and there is no tip to build a box
    // from.
    int checkpoint = firstMet(hairCheckpoints_, row.tagNeeded,
                              [&](const stage::Rect& own) { return own.containsPoint(touchPoint_); });
    if (checkpoint >= 0) countStroke(row, checkpoint);
}

void Bath_view2::countStroke(const TreatmentRow& row, int checkpoint) {
    // A row for the face rectangle also lands here on the face checkpoints, the same set tryStroke
    // searched for the nearest.
    Checkpoints& checkpoints = row.area == StrokeArea::HairCheckpoints ? hairCheckpoints_ : faceCheckpoints_;
    checkpoints[static_cast<std::size_t>(checkpoint)]->setTag(row.tagAfter);
    // A negative foam alpha in the row means that the treatment leaves the foam as it is.
    if (row.foamAlpha >= 0) setSlotAlpha(tubGirl_, foamSlot(checkpoint), static_cast<float>(row.foamAlpha));
    if (row.treatment == Treatment::Lather) shampooBlob_->setOpacity(0);
    // Counted before the slots are updated, since the mask's alpha, the ramp and the final test
    // all use the new number.
    setStrokes(strokes_ + 1);

    if (row.treatment == Treatment::Mask) {
        // The mask thickens evenly: 5 strokes of 20 give an alpha of 0.25, and the last gives 1.
        // Without the casts the division would be whole and stay at 0 until the end.
        setSlotAlpha(tubGirl_, kMaskSlot, static_cast<float>(strokes_) / static_cast<float>(row.strokes));
    } else if (row.slot) {
        // All steps reached so far are applied in turn and the last one stands, so a ramp must be
        // listed by rising stroke. With steps from 3 and from 6, stroke 7 sets both and ends on
        // the second's alpha. A step from 0 is an empty entry and is skipped.
        for (const AlphaStep& step : row.ramp)
            if (step.fromStroke > 0 && strokes_ >= step.fromStroke) setSlotAlpha(tubGirl_, row.slot, step.alpha);
    }
    // One rub sound at a time: the background's delay lasts as long as it.
    if (row.rubSound && background_->getNumberOfRunningActions() == 0) {
        playSFX(row.rubSound);
        background_->runAction(stage::DelayTime::create(row.rubBusy));
    }
    setindication(kNoHint);
    // The reaction is queued only when it isn't the animation playing now; otherwise each stroke
    // of a long rub would add another copy and she would go on reacting long after it.
    stage::TrackEntry* current = tubGirl_->getCurrent(kGirlTrack);
    if (!current || current->getAnimationName() != row.reaction)
        tubGirl_->addAnimation(kGirlTrack, row.reaction, false, 0.0f);

    if (strokes_ >= row.strokes) complete(row);
}

// Each treatment frees the tool for the next one, and this is what keeps the order: the mask frees
// the shower, wetting the shampoo, lathering the shower again, rinsing the shampoo the dryer, and
// drying arms the drain.
void Bath_view2::complete(const TreatmentRow& row) {
    reactWith(kLaughAnimation);
    stage::Audio::instance().stopEffect(toolSoundId_);
    careParticle();
    setindication(row.doneHint);
    switch (row.treatment) {
    case Treatment::Mask:
        ShowSlot(tubGirl_, kMaskSlot);
        // Turns the shower's next strokes into mask rinsing, in moveShower, and changes its hint
        // in pickTool.
        maskOn_ = true;
        tool(Tool::Shower)->setOpacity(kFree);
        // kUsed keeps the brush from being picked again, because pickTools takes only free tools.
        restTool(Tool::Brush, kUsed);
        creamBowl_->setOpacity(kUsed);
        break;
    case Treatment::MaskRinse:
        HideSlot(tubGirl_, kMaskSlot);
        maskOn_ = false;
        // The shower stays free: the hair is wetted with it next.
        restTool(Tool::Shower, kFree);
        break;
    case Treatment::Wetting:
        ShowSlot(tubGirl_, kWetHairSlot);
        tool(Tool::Shampoo)->setOpacity(kFree);
        tool(Tool::Shampoo)->setLocalZOrder(kHeldZ);
        restTool(Tool::Shower, kUsed);
        break;
    case Treatment::Lather:
        // Lathering may be complete before every checkpoint was rubbed, so all of them get the tag
        // and full foam here, and the rinse starts from the same state all over the hair.
        tagHair(0, kCheckpointCount, kLathered, 1.0f);
        tool(Tool::Shower)->setOpacity(kFree);
        // From now on the shower rinses out shampoo where it wetted the hair before.
        shampooRinse_ = true;
        lathering_ = false;
        break;
    case Treatment::ShampooRinse:
        // The same levelling after the rinse: foam left at checkpoints the shower didn't reach
        // goes too.
        tagHair(0, kCheckpointCount, kRinsed, 0.0f);
        ShowSlot(tubGirl_, kWetHairSlot);
        tool(Tool::Dryer)->setOpacity(kFree);
        restTool(Tool::Shower, kUsed);
        break;
    case Treatment::Drying:
        HideSlot(tubGirl_, kWetHairSlot);
        stage::Audio::instance().stopAllEffects();
        drainArmed_ = true;
        tool(Tool::Dryer)->setOpacity(kUsed);
        tool(Tool::Dryer)->setVisible(true);
        held(Tool::Dryer)->setVisible(false);
        // Written out instead of calling restTool because the drain hint has to wait for the move
        // to end. Until then the row's own hint stays up.
        held(Tool::Dryer)->runAction(stage::Sequence::create(
            stage::MoveTo::create(kHeldReturnTime, kParkedPlace),
            stage::CallFunc::create([this] { setindication(kDrainHint); })));
        for (stage::Sprite* checkpoint : hairCheckpoints_) checkpoint->setTag(kDried);
        // The count stays where it is: nothing strokes after the drying.
        return;
    }
    // The next treatment compares the same counter with its own number of strokes, so it has to
    // start from zero.
    setStrokes(0);
}

// The tool back on the panel, at the opacity given, and the picture in the hand gone.
void Bath_view2::restTool(Tool each, uint8_t opacity) {
    // For tools with a held picture only, as returnHeld uses it without a test. The shampoo is put
    // back by returnTools or by its own pour.
    stage::Sprite* rest = tool(each);
    rest->setOpacity(opacity);
    rest->setLocalZOrder(kRestZ);
    rest->setVisible(true);
    returnHeld(held(each));
}

void Bath_view2::pourShampoo() {
    setindication(kNoHint);
    // Touches come back with the pause button as it was before the bottle was picked: the touch that
    // held it never ends.
    DisableTouch();
    scheduleOnce(
        [this](float) {
            EnableTouch();
            pauseButton_->setOpacity(255);
        },
        kPourTouchesOff, "EnableTouch");

    stage::Sprite* bottle = tool(Tool::Shampoo);
    const ToolRow& row = kTools[index(Tool::Shampoo)];
    bottle->setPosition(fitted(kPourPlace));
    // Neither free nor in the hand, so until the sequence ends the bottle can't be picked, moved
    // or poured again.
    bottle->setOpacity(kBusy);
    bottle->runAction(stage::Sequence::create(
        stage::RotateTo::create(kPourTiltTime, kPourAngle), stage::CallFunc::create([this] {
            // The blob starts once the bottle is tilted and runs on its own sprite, so the
            // bottle's sequence doesn't wait for it. The kAfterBlob delay is what holds the bottle
            // in its tilt.
            shampooBlob_->runAction(stage::Spawn::create(stage::ScaleTo::create(kBlobTime, 1.0f),
                                                         stage::MoveTo::create(kBlobTime, fitted(kShampooBlobPlace))));
        }),
        stage::DelayTime::create(kAfterBlob), stage::RotateTo::create(kPourUprightTime, 0.0f),
        stage::MoveTo::create(kPourHomeTime, fitted(row.rest)), ImageChange::create(row.restPicture),
        stage::CallFunc::create([this, bottle] {
            // Reached after the bottle is home and upright, so the rubbing hint doesn't come
            // before the pour has been seen to the end.
            bottle->setOpacity(kUsed);
            bottle->setLocalZOrder(kRestZ);
            setindication(kRubHint);
        })));

    reactWith(kLaughAnimation);
    bottle->setLocalZOrder(kRestZ);
    toolBurst(kCareParticlePlace, kPourParticleDelay);
    // The shampoo reaches the first kPouredCheckpoints of the hair. The -1 leaves their foam
    // alone, since it comes with the rubbing.
    tagHair(0, kPouredCheckpoints, kReady, -1.0f);
    setStrokes(0);
    lathering_ = true;
}

// The count is changed through here so that each change is logged.
void Bath_view2::setStrokes(int strokes) {
    strokes_ = strokes;
    stage::Log::debug("bath", kStrokeLogFormat, strokes_);
}

void Bath_view2::careParticle() { toolBurst(kCareParticlePlace, kCareParticleDelay); }

// A tool burst, with its sound.
void Bath_view2::toolBurst(const DesignPlace& place, float delay) {
    completionParticles_->ResetParticle(false, fitted(place), delay, true);
}

// Replaces what she is doing at once, unlike the strokes, which queue their reaction behind the
// current animation.
void Bath_view2::reactWith(const char* animation) { tubGirl_->setAnimation(kGirlTrack, animation, false); }

// Checkpoints first..last - 1 take the tag; a foam alpha of 0 or 1 washes off or shows their foam.
void Bath_view2::tagHair(int first, int last, int tag, float foamAlpha) {
    // The end is left out, so 0 and 3 tag checkpoints 0, 1 and 2. A negative foam alpha changes
    // the tags alone.
    for (int i = first; i < last; ++i) {
        hairCheckpoints_[static_cast<std::size_t>(i)]->setTag(tag);
        if (foamAlpha >= 0.0f) setSlotAlpha(tubGirl_, foamSlot(i), foamAlpha);
    }
}

bool Bath_view2::tryDrain() {
    // False leaves the touch to the caller for other uses; true means the drain took it. It is
    // armed by the end of the drying, so touching it earlier does nothing.
    if (!drainArmed_ || !drain_->getBoundingBox().containsPoint(touchPoint_)) return false;
    drain();
    return true;
}

void Bath_view2::drain() {
    // Disarmed first, so the drain can't be opened twice.
    drainArmed_ = false;
    TapSound();
    drain_->setTexture(kDrainOpenPicture);
    playSFX(kWaitVoice);
    setindication(kNoHint);

    auto fadeAway = [](stage::Sprite* sprite) {
        // The fades are built anew for each sprite, because an action runs on one target and can't
        // be shared.
        std::vector<stage::FiniteTimeAction*> fades;
        for (const Fade& fade : kFoamFades) fades.push_back(stage::FadeTo::create(fade.time, fade.opacity));
        // Stops what the sprite was doing, so that no earlier action works against the fade.
        sprite->stopAllActions();
        sprite->runAction(stage::Sequence::create(fades));
    };
    for (std::size_t i = 0; i < kPetalCount; ++i) {
        fadeAway(petalsA_[i]);
        fadeAway(petalsB_[i]);
    }
    for (stage::Sprite* bubble : bubbles_) fadeAway(bubble);

    colouredSurface_->runAction(stage::FadeTo::create(kSurfaceSwapTime, 0));
    surface_->runAction(stage::Sequence::create(stage::FadeTo::create(kSurfaceSwapTime, 255), stage::CallFunc::create([this] {
                                                    surface_->setVisible(true);
                                                    colouredSurface_->setVisible(false);
                                                    // The coloured water is taken away after the
                                                    // surfaces have swapped, in the same step as the
                                                    // coloured surface.
                                                    colouredWater_->setVisible(false);
                                                    tubWater_->setVisible(false);
                                                })));

    watchStand_->runAction(stage::MoveTo::create(kWatchStandTime, fitted(kWatchStandPlace)));
    std::vector<stage::FiniteTimeAction*> clock = {
        stage::MoveTo::create(kWatchTime, fitted(kWatchPlace)), stage::RotateTo::create(kWatchTiltTime, kWatchTilt),
        stage::RotateTo::create(kWatchTiltTime, 0.0f), stage::DelayTime::create(kBeforeClock)};
    // The clock's pictures are added behind the slide, the tilt and back, and the wait, so they
    // start when the watch is in place and still.
    appendFrames(clock, kClockFrames);
    watch_->runAction(stage::Sequence::create(clock));

    // For good: the scene leaves on its own.
    DisableTouch();
    // The two calls are used in the order the beats ask for them: the burst of thanks, then
    // leaving. The timing comes from kAfterDrain.
    thinkBubble_.bubble->runAction(
        beatSequence(kAfterDrain, {.calls = {[this] { burstCompletion(kThanksParticleDelay); }, [this] { leave(); }}}));
}

void Bath_view2::leave() {
    roundFadeTo(Get_ready::createScene(), kLeaveFade);
}

}  // namespace game
