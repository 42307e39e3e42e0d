// What the spa's tools show on the face: the canvases painted away along the finger, the coverage
// cells, the foam, the water drops, the rinse, the cucumber wash and the steam's end.
#include <algorithm>
#include <span>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/kit/ImageChange.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/ZorderLocal.h"
#include "game/levels/makeover/SpaStroke.h"
#include "game/levels/makeover/SpaView.h"

namespace game {

using namespace spa;

namespace {

// Each pixel under the stamp keeps its colour times the stamp's alpha: where the stamp is clear, the
// canvas is cleared.
const stage::BlendFunc kErase{stage::BlendFunc::ZERO, stage::BlendFunc::SRC_ALPHA};

}  // namespace

// --- the canvases -----------------------------------------------------------------------------------

void SpaView::setSmoothRender(stage::Touch* touch) {
    // Both ends of the drag are brought into this view's own coordinates before the stroke is
    // split into stamping points. An empty list leaves the canvas untouched, and the render pass
    // is not even opened.
    std::vector<stage::Vec2> points =
        strokePoints(convertToNodeSpace(touch->getPreviousLocation()), convertToNodeSpace(touch->getLocation()));
    if (points.empty()) return;
    ScreenFit fit = currentFit();
    // One stamp serves the whole stroke: it is moved, turned and drawn again for each point. It is
    // not added to the scene, so it shows only as the hole it leaves in the canvas.
    stage::Sprite* stamp = stage::Sprite::create(kCell);
    stamp->setScale(fit.kx * kStampScale, fit.ky * kStampScale);
    stamp->setBlendFunc(kErase);
    stage::Size remover = darkCircleRemover_->getContentSize();
    // The stamps go to whichever canvas activeTexture_ points at, so the right one has to be
    // chosen before the finger moves. The page reset points it back at maskTexture_.
    activeTexture_->begin();
    for (const stage::Vec2& point : points) {
        StampPlace place = stampPlace(tool(), point, remover);
        stamp->setPosition(place.position);
        stamp->setRotation(place.rotation);
        activeTexture_->drawNode(stamp);
    }
    activeTexture_->end();
}

// The canvas shows the face exactly over the face, whatever squashes the layers on tall screens.
void SpaView::drawFaceCopy() {
    // The old pixels go first, or strokes and copies from an earlier use would show through
    // wherever the new copy is transparent. The face is drawn before the pimples because later
    // draws land on top.
    activeTexture_->clear(0, 0, 0, 0);
    activeTexture_->begin();
    activeTexture_->drawNode(girlFace_, stage::RenderTexture::Placement::OnScreen);
    for (stage::Sprite* pimple : pimples_) activeTexture_->drawNode(pimple, stage::RenderTexture::Placement::OnScreen);
    activeTexture_->end();
}

void SpaView::drawDarkCircleCopy() {
    // The real dark circles drop to z -1 so that rubbing the copy away reveals the face and not
    // the same circles underneath. The copy goes to eyeTexture_ by name, whatever activeTexture_
    // is at the time.
    eyeDarkPart_->setLocalZOrder(kEyeDarkPartCopiedZ);
    eyeTexture_->drawNode(eyeDarkPart_, stage::RenderTexture::Placement::OnScreen);
}

// --- coverage ---------------------------------------------------------------------------------------

bool SpaView::maskVisibleFun() {
    // Coverage is judged by the box of the tool's probe, not by the canvas pixels. The result
    // turns true once the whole chosen set of cells is at scale 0, and stays true on later calls
    // until Show_faceDummy puts the cells back to 1.
    stage::Rect probe = toolProbe_->getBoundingBox();
    if (probe.intersectsRect(greenMask_->getBoundingBox())) soundOnce(kCoverSound, kCoverCoolDown);
    bool eyes = tool() == kDarkCircleTool;
    std::span<stage::Sprite* const> cells = eyes ? std::span<stage::Sprite* const>(eyeCells_)
                                                 : std::span<stage::Sprite* const>(maskCells_);
    for (stage::Sprite* cell : cells) {
        // The scale serves as a flag holding exactly 1 or 0, which is why exact float comparison
        // works here and in the final test. A cell at 0 is skipped, so going over the same spot
        // twice changes nothing.
        if (cell->getScale() != 1.0f || !cell->getBoundingBox().intersectsRect(probe)) continue;
        cell->setScale(0.0f);
        // Newly covered mask cells tell the shower that there is a mask to rinse. The cream and
        // the dark circle tool leave lastPaintTool_ as it was, so neither of them starts a mask
        // rinse.
        if (!eyes && tool() != kCreamTool) lastPaintTool_ = kBrushTool;
    }
    return std::all_of(cells.begin(), cells.end(), [](const stage::Sprite* cell) { return cell->getScale() == 0.0f; });
}

void SpaView::Show_faceDummy() {
    // Both sets are re-armed together, whichever tool comes next. It runs after a finished mask
    // rinse and on page turns whose row asks for it.
    for (stage::Sprite* cell : maskCells_) cell->setScale(1.0f);
    for (stage::Sprite* cell : eyeCells_) cell->setScale(1.0f);
}

// --- foam -------------------------------------------------------------------------------------------

void SpaView::bubbleVisibleFun() {
    for (stage::Sprite* bubble : bubbles_) {
        // The hit test works on bubbles not yet seen because Hide_Bubble leaves them at scale 1
        // with opacity 0. At scale 0 their box would be empty and the finger could not find them.
        if (!bubble->getBoundingBox().containsPoint(touchPoint_)) continue;
        // Tag 1 marks a bubble that is already up. It is set before the animation starts, so the
        // next call over the same bubble takes the squeeze below and does not pop it up from
        // nothing again.
        if (bubble->getTag() != 1) {
            // It pops up.
            bubble->setTag(1);
            // The zero-length steps happen at once: the bubble shrinks to nothing, rises to z 30
            // and becomes opaque while it is too small to see. It then grows for 0.3 seconds above
            // its neighbours and settles at kFaceFrontZ.
            bubble->runAction(stage::Sequence::create(
                stage::ScaleTo::create(0.0f, 0.0f), ZorderLocal::create(30), stage::FadeTo::create(0.0f, 255),
                stage::ScaleTo::create(0.3f, 1.0f), ZorderLocal::create(kFaceFrontZ)));
        } else {
            bubble->runAction(stage::Sequence::create(stage::ScaleTo::create(0.0f, 0.9f), ZorderLocal::create(30),
                                                      stage::ScaleTo::create(0.2f, 1.0f),
                                                      ZorderLocal::create(kFaceFrontZ)));
        }
        soundOnce(kFoamSound, kFoamCoolDown);
    }
}

void SpaView::Hide_Bubble() {
    for (stage::Sprite* bubble : bubbles_) {
        // Full scale with zero opacity is the resting state: invisible, yet with a box that the
        // finger can hit. Tag 0 makes the next touch pop the bubble up again.
        bubble->setScale(1.0f);
        bubble->setOpacity(0);
        bubble->setTag(0);
    }
}

// --- water drops ------------------------------------------------------------------------------------

void SpaView::waterDrops() {
    ScreenFit fit = currentFit();
    for (std::size_t i = 0; i < kDropPositions.size(); ++i) {
        stage::Vec2 place{kDropPositions[i].x * fit.kx, kDropPositions[i].y * fit.ky};
        stage::Sprite* drop = createSprite(this, kDrop, fitted(kDropMadeAt), kOnFaceZ);
        // The drops are children of the scene layer, so I5_Width comes off their y to keep them in
        // line with the face.
        float y0 = place.y - static_cast<float>(I5_Width);
        drop->setPosition(place.x, y0);
        drop->setTag(0);
        drop->setScale(fit.kx, fit.ky);
        // Opacity alone would not keep a drop hidden, because the fade loop below sets it back to
        // 255 after each pass. The visible flag is what hides it while both loops run on.
        drop->setVisible(false);
        drop->setOpacity(0);
        // A wait of half a second to a second and a half, drawn once for each drop.
        float wait = static_cast<float>(randomDraw() / 4294967295.0 + kDropShortestWait);
        // The first pass starts at y0 and falls 8 design units. The jump then puts the drop 8
        // above y0, so later passes run 16 units, from 8 above to 8 below.
        drop->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::DelayTime::create(wait),
            stage::MoveTo::create(kDropTrickleTime, {place.x, y0 - kDropTrickle * fit.ky}),
            stage::MoveTo::create(0.0f, {place.x, y0 + kDropTrickle * fit.ky}))));
        // The same wait and the same trickle time keep this loop in step with the movement: the
        // drop has faded out when it reaches the bottom, and turns opaque again as it jumps to the
        // top.
        drop->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::DelayTime::create(wait), stage::FadeTo::create(kDropTrickleTime, 0), stage::FadeTo::create(0.0f, 255))));
        drops_[i] = drop;
    }
}

void SpaView::Show_Water_Drops() {
    // Drops with a tag other than 0 are passed over below. Clearing the tag of drop 1 first means
    // that at least this one appears.
    drops_[1]->setTag(0);
    for (stage::Sprite* drop : drops_) {
        if (drop->getTag() != 0) continue;
        drop->setVisible(true);
        drop->runAction(stage::FadeIn::create(kDropFadeInTime));
    }
    // Full opacity marks the towel as ready for use, now that there is water to wipe.
    towel_->setOpacity(255);
}

void SpaView::Hide_Water_Drops() {
    // The trickle and fade loops are left running and the tags are not touched. Showing the drops
    // again therefore needs no new loops.
    for (stage::Sprite* drop : drops_) {
        drop->setOpacity(0);
        drop->setVisible(false);
    }
    // The towel locks a moment later.
    towel_->runAction(stage::Sequence::create(stage::DelayTime::create(kSlideBackTime),
                                              stage::CallFunc::create([this] { towel_->setOpacity(kDimmed); })));
}

// --- the rinse --------------------------------------------------------------------------------------

void SpaView::rinseFrame() {
    // The call gives true just on the frame that finishes a rinse. By then lastPaintTool_ is
    // kNoTool, so the following frame cannot finish the same rinse again.
    if (showerVisibleFun()) rinseDone();
}

bool SpaView::showerVisibleFun() {
    ScreenFit fit = currentFit();
    stage::Rect face(kRinseCorner.x * fit.kx, kRinseCorner.y * fit.ky, kRinseSize.width * fit.kx,
                     kRinseSize.height * fit.ky);
    // Spraying beside the face neither counts nor undoes anything: the foam or mask stays as far
    // rinsed as it was.
    if (!face.containsPoint(touchPoint_)) return false;
    switch (lastPaintTool_) {
    case kNoTool:
        // Showering with nothing to rinse leaves drops to wipe, once per pick.
        shower_->setTag(shower_->getTag() + 1);
        // The test is for equality and the count runs on past it, so the drops come up on one
        // frame and not on all the frames after it.
        if (shower_->getTag() == kIdleShowerFrames) Show_Water_Drops();
        return false;
    case kFoam: {
        for (stage::Sprite* bubble : bubbles_) {
            // Below 0.2 the scale snaps to exactly 0, which the comparison further down relies on.
            // Bubbles that were not popped up shrink as well, unseen, since they rest at scale 1.
            if (bubble->getScale() >= 0.2f) {
                bubble->setScale(bubble->getScale() - kFoamRinse);
            } else {
                bubble->setScale(0.0f);
                bubble->setTag(0);
            }
        }
        bool gone = std::all_of(bubbles_.begin(), bubbles_.end(),
                                [](const stage::Sprite* bubble) { return bubble->getScale() == 0.0f; });
        if (!gone) return false;
        // The bubbles have just reached scale 0, where no touch could hit them. This brings them
        // back to the resting state so that foam can be put on again.
        Hide_Bubble();
        lastPaintTool_ = kNoTool;
        Show_Water_Drops();
        return true;
    }
    case kBrushTool: {
        const std::size_t m = static_cast<std::size_t>(mask());
        stage::Sprite* layer = maskLayer(mask());
        layer->setOpacity(lessBy(layer->getOpacity(), kMaskRinsePerFrame));
        // The dirt fades at its own rate, but the mask layer alone decides when the rinse is over.
        // Whatever dirt is left at that moment is cleared in one go.
        dirtMasks_[m]->setOpacity(lessBy(dirtMasks_[m]->getOpacity(), kDirtRinsePerFrame));
        if (layer->getOpacity() >= kRinsedBelow) return false;
        dirtMasks_[m]->setOpacity(0);
        layer->setOpacity(0);
        // The face is bare again, so its cells have to be as well, or the next mask would count as
        // complete at the first stroke.
        Show_faceDummy();
        lastPaintTool_ = kNoTool;
        Show_Water_Drops();
        return true;
    }
    default:
        return false;
    }
}

void SpaView::rinseDone() {
    std::size_t pg = static_cast<std::size_t>(page());
    // The rinse earns its step only if the mask step of this page is already done, so washing off
    // foam beforehand completes nothing. The bound also rejects a negative page, which the cast
    // turns into a huge number.
    if (pg < kMaskSteps.size() && stepDone(kMaskSteps[pg])) ToolCompleteFun(kRinseSteps[pg]);
    showButtons();
    openEye();
    // The shower goes back to the panel while the finger may still be down; its release finds no tool.
    shower_->setTexture(kShower);
    putShowerBack(0.0f);
    setTool(kNoTool);
}

void SpaView::putShowerBack(float moveTime) {
    stage::Audio::instance().stopEffect(machineSoundId_);
    // This ends the calls that do the rinsing. The shower drops to z 0 as the last step of the
    // sequence, after it has reached its place.
    unschedule("SHOWER");
    shower_->runAction(stage::Sequence::create(stage::MoveTo::create(moveTime, fitted(kShowerHome)),
                                               ImageChange::create(kShower), ZorderLocal::create(0)));
    showerSpray_->stopSystem();
    showerSpray_->setVisible(false);
}

// --- the cucumber wash and the steam ----------------------------------------------------------------

void SpaView::cucumberVisibleFun() {
    // A slice slides off the eye down to kCucumberFall, at the x of its panel twin. The inner
    // callback runs after this method has returned, so it captures the slices and places by value
    // and not by reference.
    auto fall = [&](stage::Sprite* eyeSlice, stage::Sprite* panelSlice, const DesignPlace& eyePlace,
                    const DesignPlace& home) {
        eyeSlice->stopAllActions();
        eyeSlice->runAction(stage::Sequence::create(
            stage::MoveTo::create(kCucumberFallTime, {panelSlice->getPositionX(), kCucumberFall}),
            stage::CallFunc::create([eyeSlice, panelSlice, eyePlace, home] {
                // Back where it was made, for the next time it is laid on her eye.
                eyeSlice->setOpacity(0);
                eyeSlice->setPosition(fitted(eyePlace));
                panelSlice->setTag(kWashedSlice);
                panelSlice->setPosition(fitted(home));
            })));
    };
    if (leftCucumber_->getTag() == kWashedSlice || leftCucumberOn_)
        fall(leftEyeCucumber_, leftCucumber_, kLeftEyeCucumberPlace, kLeftCucumberHome);
    if (rightCucumber_->getTag() == kWashedSlice || rightCucumberOn_)
        fall(rightEyeCucumber_, rightCucumber_, kRightEyeCucumberPlace, kRightCucumberHome);
    // Both slices must have been on her eyes for the wash to count; a single one still falls but
    // earns nothing. The flags are read here before they are cleared below.
    if (leftCucumberOn_ && rightCucumberOn_) ToolCompleteFun(kCucumberWash);
    // These tags are cleared at once, while the callback of a falling slice sets its tag to
    // kWashedSlice when the fall ends. After an undisturbed fall the tag is therefore kWashedSlice
    // and not 0.
    leftCucumber_->setTag(0);
    rightCucumber_->setTag(0);
    leftCucumberOn_ = false;
    rightCucumberOn_ = false;
    openEye();
    // The wash puts back only the shower that did it.
    if (tool() != kShowerTool) return;
    putShowerBack(kShowerBackTime);
    setTool(kNoTool);
}

void SpaView::steamComplition() {
    // Finishing the steam opens her eyes, credits the step and returns the tool. steamSoundId_
    // must still hold the id of the loop that was started for this steam.
    openEye();
    // Only the steam's own loop: a voice or another tool's sound goes on.
    stage::Audio::instance().stopEffect(steamSoundId_);
    ToolCompleteFun(kSteam);
    putSteamBack();
}

}  // namespace game
