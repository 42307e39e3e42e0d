// What each tool does while the finger drags it over the spa girl's face. A drag that finishes its
// tool's work releases the tool at once; the finger may go on moving with nothing in hand.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/kit/Parking.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/makeover/SpaView.h"

namespace game {

using namespace spa;

namespace {

// Each box is in the space of its node's parent, so the test is meaningful only for nodes whose
// parents share one space. The pimples stand on the face layer, which is why pimpleTarget converts
// them first.
bool meets(const stage::Node* a, const stage::Node* b) { return a->getBoundingBox().intersectsRect(b->getBoundingBox()); }

float i5() { return static_cast<float>(I5_Width); }

// A rectangle of design corner fitted to the window and of plain size.
stage::Rect fittedArea(const stage::Vec2& corner, const stage::Size& size) {
    ScreenFit fit = currentFit();
    return {corner.x * fit.kx, corner.y * fit.ky, size.width, size.height};
}

stage::Size square(float side) { return {side, side}; }

}  // namespace

// touchPoint_ is refreshed first because the drag methods read it instead of the touch. A drag
// that returns true has finished its work, and onTouchesEnded is then run early to put the tool
// down. Foam, shower, slices and steam never ask for that; dragSlice clears the tool itself.
void SpaView::onTouchesMoved(stage::Touch* touch, stage::Event* event) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    bool release = false;
    switch (tool()) {
    case kFoam: dragFoam(); break;
    case kTowelTool: release = dragTowel(); break;
    case kShowerTool: dragShower(); break;
    case kBrushTool: release = dragBrush(touch); break;
    case kPimpleTool: release = dragPimpleRemover(); break;
    case kMarkTool: release = dragMarkRemover(); break;
    case kLeftSliceTool:
    case kRightSliceTool: dragSlice(tool()); break;
    case kDarkCircleTool: release = dragDarkCircleRemover(touch); break;
    case kTweezerTool: release = dragTweezer(); break;
    case kCreamTool: release = dragCream(touch); break;
    case kBlusherTool: release = dragBlusher(); break;
    default:
        if (steamActive_) dragSteam();
        break;
    }
    if (release) onTouchesEnded(touch, event);
    // This is tested on every move, whatever the tool, so ToolCompleteFun is called again with the
    // same step for as long as both slices lie on the eyes.
    if (leftCucumberOn_ && rightCucumberOn_) ToolCompleteFun(kCucumbersOn);
}

void SpaView::dragFoam() {
    applyHand_->setPosition(touchPoint_.x, touchPoint_.y + i5());
    Hide_Water_Drops();
    closeEye();
    lastPaintTool_ = kFoam;
    bubbleVisibleFun();
}

// The towel follows the finger while toolProbe_, the contact point shared by the tools, is set
// above it and does the touching. A drag has to place the probe before testing it, since it still
// stands where the last tool left it.
bool SpaView::dragTowel() {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    towel_->setPosition(p);
    toolProbe_->setPosition(p.x, p.y + toolProbe_->getContentSize().height + kTowelProbeRise * fit.ky - i5());
    if (meets(toolProbe_, greenMask_)) soundOnce(kTowelRub, kTowelCoolDown);
    // The second drop keeps the count of the drops wiped since they last showed.
    stage::Sprite* counter = drops_[1];
    for (stage::Sprite* drop : drops_) {
        // A wiped drop is hidden and skipped from then on, so it adds to the count only once each
        // time it shows.
        if (!drop->isVisible() || !meets(toolProbe_, drop)) continue;
        drop->setVisible(false);
        counter->setTag(counter->getTag() + 1);
    }
    // The count is compared for equality and only after the whole loop, so kDropsToWipe has to
    // agree with the number of drops that can be wiped.
    if (counter->getTag() != kDropsToWipe) return false;
    Hide_Water_Drops();
    std::size_t pg = static_cast<std::size_t>(page());
    // Wiping counts as a step only when this page's mask was put on and rinsed off; otherwise the
    // towel is still released, without a step. The size of kMaskSteps guards all three tables, so
    // they must be equally long.
    if (pg < kMaskSteps.size() && stepDone(kRinseSteps[pg]) && stepDone(kMaskSteps[pg])) ToolCompleteFun(kWipeSteps[pg]);
    return true;
}

void SpaView::dragShower() {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    // Above the line the shower stays put, and the spray with it.
    if (p.y < kShowerTopY * fit.ky) {
        shower_->setPosition(p.x + kShowerHang.x * fit.kx, p.y + kShowerHang.y * fit.ky + i5());
        showerSpray_->setPosition(p.x + kShowerSprayOffset.x * fit.kx, p.y + kShowerSprayOffset.y * fit.ky + i5());
    }
    // The region is open towards the right and the top: only its lower left corner is a limit.
    bool overTheEyes = p.x > kWashCorner.x * fit.kx && p.y > kWashCorner.y * fit.ky;
    // The first move over the eyes starts the delay; later moves find it scheduled and leave it
    // running, so steady movement does not put the washing off.
    if (overTheEyes && (leftCucumberOn_ || rightCucumberOn_) && !isScheduled("cucumberVisibleFun"))
        scheduleOnce([this](float) { cucumberVisibleFun(); }, kWashDelay, "cucumberVisibleFun");
    // The cucumbers' page only washes the slices off.
    if (page() == 5) return;
    // The old schedule is dropped first so that a single rinse runs under this key. It is driven
    // by frames, not by moves, so rinsing goes on while the finger rests.
    unschedule("SHOWER");
    schedule([this](float) { rinseFrame(); }, "SHOWER");
}

// setSmoothRender paints along the drag and maskVisibleFun tells whether the mask is finished.
// Until then the brush is only moved, with a rubbing sound while the finger is inside the rub
// area.
bool SpaView::dragBrush(stage::Touch* touch) {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    stage::Sprite* brush = maskBrushes_[static_cast<std::size_t>(mask())];
    stage::Size size = brush->getContentSize();
    toolProbe_->setPosition(p.x - size.width / 2.0f + 60.0f, p.y + size.height - 10.0f * fit.ky);
    brush->setPosition(p.x, p.y + i5());
    if (fittedArea(kRubCorner, kRubSize).containsPoint(p)) soundOnce(kMaskRub, kMaskCoolDown, &rubSoundId_);
    setSmoothRender(touch);
    if (!maskVisibleFun()) return false;
    std::size_t pg = static_cast<std::size_t>(page());
    if (pg < kMaskSteps.size()) ToolCompleteFun(kMaskSteps[pg]);
    // The whole mask shows.
    activeTexture_->clear(0, 0, 0, 0);
    // The tag lets each brush ask for its release once: the finishing move turns kPaintingBrush
    // into kFinishedBrush and returns true, and a later move with that brush returns false.
    if (brush->getTag() != kPaintingBrush) return false;
    brush->setTag(kFinishedBrush);
    return true;
}

// Gives a square around the pimple in this view's space, where the probe's box is. With a side of
// 40 and a centre at (200, 300), the corner would be (180, 280). The side is not fitted to the
// window.
stage::Rect SpaView::pimpleTarget(std::size_t i) const {
    stage::Vec2 centre = convertToNodeSpace(faceLayer_->convertToWorldSpace(pimples_[i]->getPosition()));
    return {centre.x - kPimpleTarget / 2.0f, centre.y - kPimpleTarget / 2.0f, kPimpleTarget, kPimpleTarget};
}

// There is one burst for all pimples, so when a move hits two of them it ends up at the later one.
// Its place comes from the design table, not from the pimple's node.
void SpaView::burstPimple(std::size_t i) {
    playSFX(kPimpleSound);
    ScreenFit fit = currentFit();
    const stage::Vec2& design = kPimplePositions[i];
    pimpleBurst_->setPosition(design.x * fit.kx, design.y * fit.ky - i5());
    pimpleBurst_->resetSystem();
}

// A pimple's tag is its state and must grow from raised to squeezed to mark gone, because the
// check for remaining pimples compares with less than. Squeezing swaps the picture for a mark and
// leaves the node for dragMarkRemover to finish.
bool SpaView::dragPimpleRemover() {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    pimpleRemover_->setPosition(p);
    float height = pimpleRemover_->getContentSize().height;
    toolProbe_->setPosition(p.x - 28.0f * fit.kx, p.y + height - 10.0f - i5());
    toolProbe_->setScale(fit.avg * kPimpleProbeScale);
    stage::Rect probe = toolProbe_->getBoundingBox();
    for (std::size_t i = 0; i < pimples_.size(); ++i) {
        if (pimples_[i]->getTag() != kRaisedPimple || !pimpleTarget(i).intersectsRect(probe)) continue;
        burstPimple(i);
        // The first squeezed pimple already brings the mark remover to full opacity, without
        // waiting for the others.
        markRemover_->setOpacity(255);
        pimples_[i]->setTag(kSqueezedPimple);
        pimples_[i]->setTexture(kPimpleMark);
        pimpleRings_[i]->setVisible(false);
    }
    // Squeezed, or squeezed and its mark gone already: no pimple is still raised.
    bool noneRaised = std::none_of(pimples_.begin(), pimples_.end(),
                                   [](const stage::Sprite* pimple) { return pimple->getTag() < kSqueezedPimple; });
    // With no pimple raised the method returns true on each move, so a remover taken up again is
    // released on its first move.
    if (!noneRaised) return false;
    ToolCompleteFun(kPimples);
    return true;
}

bool SpaView::dragMarkRemover() {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    // The probe keeps whatever scale a tool gives it, so it is set here before its box is read;
    // the pimple remover uses a different one.
    toolProbe_->setScale(fit.avg * kMarkProbeScale);
    float height = markRemover_->getContentSize().height;
    if (isIphone5) {
        markRemover_->setPosition(p.x, p.y + 100.0f);
        toolProbe_->setPosition(p.x - 15.0f, p.y + height - 30.0f);
    } else {
        markRemover_->setPosition(p);
        toolProbe_->setPosition(p.x - 15.0f, p.y + height - 20.0f - i5());
    }
    stage::Rect probe = toolProbe_->getBoundingBox();
    for (std::size_t i = 0; i < pimples_.size(); ++i) {
        if (pimples_[i]->getTag() != kSqueezedPimple || !pimpleTarget(i).intersectsRect(probe)) continue;
        burstPimple(i);
        pimples_[i]->setTag(kMarkGone);
        // At scale 0 the pimple can't be seen, but the node and its tag remain for the check
        // below.
        pimples_[i]->setScale(0.0f);
        pimpleRings_[i]->setVisible(false);
        pimpleRings_[i]->stopAllActions();
    }
    bool allGone = std::all_of(pimples_.begin(), pimples_.end(),
                               [](const stage::Sprite* pimple) { return pimple->getTag() == kMarkGone; });
    // The first pimple also carries the mark that the whole job is done. Once its tag is
    // kAllMarksGone, further moves return false and the step is not completed a second time.
    if (pimples_[0]->getTag() == kAllMarksGone || !allGone) return false;
    ToolCompleteFun(kMarks);
    pimples_[0]->setTag(kAllMarksGone);
    moodFace_->setTexture(kNormalFace);
    return true;
}

// Either slice may go on either eye. The slice in hand is only a carrier: on reaching a free eye
// it is parked, and a separate sprite that belongs to that eye is made opaque in its place.
void SpaView::dragSlice(int tool) {
    const stage::Vec2 p = touchPoint_;
    stage::Sprite* slice = tool == kLeftSliceTool ? leftCucumber_ : rightCucumber_;
    slice->setPosition(p.x, p.y + i5());
    stage::Rect box = slice->getBoundingBox();
    const stage::Vec2& right = tool == kLeftSliceTool ? kRightEyeTargetLeftSlice : kRightEyeTargetRightSlice;
    stage::Rect leftTarget = fittedArea(kLeftEyeTarget, square(kCucumberTarget));
    stage::Rect rightTarget = fittedArea(right, square(kCucumberTarget));
    stage::Sprite* laid = nullptr;
    // The left eye is tried first, so a slice that meets both targets goes there; with the left
    // eye already covered, the same slice goes to the right one.
    if (leftTarget.intersectsRect(box) && !leftCucumberOn_) {
        laid = leftEyeCucumber_;
        leftCucumberOn_ = true;
    } else if (rightTarget.intersectsRect(box) && !rightCucumberOn_) {
        laid = rightEyeCucumber_;
        rightCucumberOn_ = true;
    }
    if (!laid) return;
    closeEye();
    playSFX(kCucumberSound);
    laid->setOpacity(255);
    park(slice);
    // With no tool set, further moves of this touch no longer reach dragSlice and the parked slice
    // stays put.
    setTool(kNoTool);
    showButtons();
}

// The probe touching either eye square only plays the machine's sound; whether the work is done is
// decided by maskVisibleFun alone. On finishing, the remover is dimmed, the painted texture is
// cleared and the tool is released.
bool SpaView::dragDarkCircleRemover(stage::Touch* touch) {
    const stage::Vec2 p = touchPoint_;
    stage::Size size = darkCircleRemover_->getContentSize();
    toolProbe_->setPosition(p.x - size.width / 2.5f, p.y + size.height - 10.0f);
    darkCircleRemover_->setPosition(p.x, isIphone5 ? p.y + 100.0f : p.y);
    setSmoothRender(touch);
    for (const stage::Vec2& corner : {kLeftEyeSquare, kRightEyeSquare}) {
        if (fittedArea(corner, square(kEyeSquare)).intersectsRect(toolProbe_->getBoundingBox()))
            soundOnce(kMachineSound, kMachineCoolDown, &machineSoundId_);
    }
    if (!maskVisibleFun()) return false;
    darkCircleRemover_->setOpacity(kDimmed);
    activeTexture_->clear(0, 0, 0, 0);
    ToolCompleteFun(kDarkCircles);
    return true;
}

// The tweezer's tag counts the plucked hairs until it reaches kBrowHairs. It is then set to
// kTweezerDone, which skips the loop on later moves, so the two values must differ.
bool SpaView::dragTweezer() {
    const stage::Vec2 p = touchPoint_;
    ScreenFit fit = currentFit();
    stage::Size size = tweezer_->getContentSize();
    tweezer_->setPosition(p.x - 60.0f, p.y + 100.0f * fit.ky);
    toolProbe_->setPosition(p.x - size.width / 2.0f - 30.0f, p.y + size.height / 3.0f + 120.0f - i5());
    if (tweezer_->getTag() != kTweezerDone) {
        for (stage::Sprite* hair : browHairs_) {
            if (meets(hair, toolProbe_)) {
                soundOnce(kMachineSound, kTweezerCoolDown, &machineSoundId_);
                tweezer_->runAction(stage::Animate::create(
                    stage::FrameAnimation::create({kTweezerInUse, kTweezerPinch}, kTweezerFrameTime)));
                // A hair fades a step with each move that touches it. If the step were 50 and the
                // limit 100, a hair at 255 would pass 205, 155 and 105 and be plucked at 55, on
                // the fourth move.
                hair->setOpacity(lessBy(hair->getOpacity(), static_cast<int>(kTweezerHairFade)));
            }
            if (hair->getOpacity() >= kPluckedBelow || hair->getTag() != kBrowHairOnFace) continue;
            // Plucked: it jumps, spins and falls off the screen.
            hair->runAction(stage::Sequence::create(
                stage::Spawn::create(stage::JumpBy::create(kHairJumpTime, stage::Vec2::ZERO, kHairJumpHeight, 1),
                                     stage::RotateBy::create(kHairJumpTime, 360.0f)),
                stage::MoveBy::create(kHairFallTime, {0.0f, kHairFall})));
            // Clearing the tag keeps the falling hair from being plucked and counted again, though
            // its opacity stays below the limit.
            hair->setTag(0);
            tweezer_->setTag(tweezer_->getTag() + 1);
        }
    }
    if (tweezer_->getTag() != kBrowHairs) return false;
    ToolCompleteFun(kBrows);
    tweezer_->setTag(kTweezerDone);
    return true;
}

// Here the probe sits exactly on the finger, while the hand's picture is shifted by i5. The hand
// is parked as soon as the cream is complete, and the cream layer then fades out by its own
// action.
bool SpaView::dragCream(stage::Touch* touch) {
    const stage::Vec2 p = touchPoint_;
    applyHand_->setPosition(p.x, p.y + i5());
    toolProbe_->setPosition(p);
    setSmoothRender(touch);
    if (fittedArea(kRubCorner, kRubSize).containsPoint(p)) soundOnce(kCreamRub, kCreamCoolDown, &rubSoundId_);
    if (!maskVisibleFun()) return false;
    park(applyHand_);
    ToolCompleteFun(kCream);
    dirtMasks_[2]->setOpacity(0);
    activeTexture_->clear(0, 0, 0, 0);
    // The cream soaks in.
    creamLayer_->runAction(stage::FadeTo::create(kCreamSoakTime, 0));
    return true;
}

bool SpaView::dragBlusher() {
    const stage::Vec2 p = touchPoint_;
    // The glow that the pick started ends with the pick's own move.
    stage::Audio::instance().stopEffect(machineSoundId_);
    blusher_->setPosition(p.x, p.y + i5());
    blushSparkle_->setPosition(p.x, p.y + blusher_->getContentSize().height / 2.0f + i5());
    // The tag counts move events that touch the cheek area, not distance. It rises by one at a
    // time, so the equality test below cannot be stepped over on the way up.
    if (fittedArea(kCheekCorner, kCheekSize).intersectsRect(blusher_->getBoundingBox())) blusher_->setTag(blusher_->getTag() + 1);
    if (blusher_->getTag() != kBlushRubs) return false;
    ToolCompleteFun(kBlush);
    return true;
}

// The spray and the thumb keep fixed offsets above the finger, and it is the thumb, not the
// finger, that has to meet the mask.
void SpaView::dragSteam() {
    const stage::Vec2 p = touchPoint_;
    steamSpray_->setPosition(p + kSteamSprayAbove);
    steamThumb_->setPosition(p + kSteamThumbAbove);
    if (!meets(steamThumb_, greenMask_)) return;
    closeEye();
    // The first contact starts the only timer; later moves leave it alone, and moving off the mask
    // does not stop it here. The time therefore runs from first contact, not from time spent over
    // the face.
    if (!isScheduled("steamComplition")) scheduleOnce([this](float) { steamComplition(); }, kSteamReach, "steamComplition");
}

}  // namespace game
