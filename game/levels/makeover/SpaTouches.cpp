// How a touch begins and ends on the spa: the tool pick, and the release that puts the tool back.
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/kit/ImageChange.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/ZorderLocal.h"
#include "game/levels/makeover/SpaView.h"

namespace game {

using namespace spa;

namespace {

// Running actions lock a tool: during its slide back of 0.4 s it fails this test, so a pick can't
// grab it halfway.
bool idle(const stage::Node* node) { return node->getNumberOfRunningActions() == 0; }

// The returned id has to be kept, because the release stops the loop by that id.
unsigned playLoop(const char* file) { return stage::Audio::instance().playEffect(file, true); }

}  // namespace

// Only the cool-down refuses a touch. After that the answer is true even when nothing lies under
// the finger, because pickTool's result is not used.
bool SpaView::onTouchesBegan(stage::Touch* touch, stage::Event* event) {
    // The opening lines and the wait before the popup: the touch is taken and does nothing.
    if (layerBusy()) return true;
    if (coolingDown()) return false;
    if (boxContains(hiddenButton_, touchPoint_) && idle(hiddenButton_)) {
        // Parked out of the window; kept as the scene has it.
        DisableTouch();
        DisableKeyBack();
        stage::Audio::instance().stopAllEffects();
        stopAllActions();
        TapButtonSound();
        hiddenButton_->stopAllActions();
        float scale = hiddenButton_->getScale();
        // ScaleBy multiplies the present scale: from 0.8 the button goes to 0.8 × 0.7 = 0.56, then
        // ScaleTo brings it back to 0.8. Touches return after 0.1 + 0.5 + 0.5 = 1.1 s, and the
        // last delay keeps the button from being idle for one second more, so it can't be pressed
        // again at once.
        hiddenButton_->runAction(stage::Sequence::create(
            stage::DelayTime::create(0.1f), stage::ScaleBy::create(0.5f, scale - 0.1f), stage::ScaleTo::create(0.5f, scale),
            stage::CallFunc::create([this] {
                EnableTouch();
                EnabledKeyBack();
            }),
            stage::DelayTime::create(1.0f)));
        return true;
    }
    // The face layer and the panel stand I5_Width lower than the scene layer.
    if (isIphone5) touchPoint_.y += static_cast<float>(I5_Width);
    // takeHand may run the move handler, which works with touchPoint_ too. The copy makes sure
    // pickTool tests the place where the touch began.
    stage::Vec2 point = touchPoint_;
    if (boxContains(applyHand_, point)) takeHand(touch, event);
    touchPoint_ = point;
    // Runs after takeHand as well, so a tool lying under the same point can replace the foam or
    // the cream as the tool in hand.
    pickTool(touch, event);
    return true;
}

// The page menu's tag decides what the hand does: -1 and 0 give foam, 6 and 7 give cream. On pages
// 1 to 5 the buttons hide but no tool is set, and the release shows them again.
void SpaView::takeHand(stage::Touch* touch, stage::Event* event) {
    hideButtons();
    int pageNumber = pageMenu_->getTag();
    if (pageNumber <= 0) {
        setTool(kFoam);
    } else if (pageNumber >= kPageCount - 1) {
        setTool(kCreamTool);
        Show_faceDummy();
        creamLayer_->setOpacity(255);
        onTouchesMoved(touch, event);
    }
}

// Stops every sound before it speaks, so callers must play their tap and start their loops after
// it. The towel on page 1 asks for kWipeAfterBlue; on page 3 its entry is 0 and nothing is said or
// stopped. page() must lie in 0 to 6, the range of the table.
void SpaView::sayPickVoice(const PickVoice& voice) {
    int step = voice.stepByPage[static_cast<std::size_t>(page())];
    if (step == 0 || stepDone(step)) return;
    stage::Audio::instance().stopAllEffects();
    playSFX(voice.file);
}

// The first tool under the finger that may be picked now is taken into the hand.
bool SpaView::pickTool(stage::Touch* touch, stage::Event* event) {
    const stage::Vec2 p = touchPoint_;
    // Runs the move handler once at the pick, so a tap without a drag also goes through it.
    auto moveOnce = [&] { onTouchesMoved(touch, event); };
    // An empty picture leaves the node's own one in place, as the cucumber slices need.
    auto inHand = [&](stage::Sprite* node, int id, const std::string& picture) {
        node->setLocalZOrder(kOnFaceZ);
        setTool(id);
        hideButtons();
        if (!picture.empty()) node->setTexture(picture);
    };
    // The tools that work near her eyes close them; each says its voice over the panel's tap.
    auto pickUp = [&](stage::Sprite* node, int id, const PickVoice& voice, const std::string& picture) {
        closeEye();
        sayPickVoice(voice);
        playSFX(kPanelTap);
        inHand(node, id, picture);
    };

    // The tests run from here downwards and the first match wins, so their order settles which of
    // two overlapping tools is taken. A towel dimmed to 150 fails the opacity test and stays
    // locked.
    if (boxContains(towel_, p) && idle(towel_) && towel_->getOpacity() == 255) {
        pickUp(towel_, kTowelTool, kTowelVoice, kTowelInUse);
        toolProbe_->setScale(kTowelProbeScale);
        moveOnce();
        return true;
    }
    if (boxContains(shower_, p) && idle(shower_)) {
        park(applyHand_);
        // Nothing waits to be rinsed: the idle count starts again.
        if (lastPaintTool_ != kFoam && lastPaintTool_ != kBrushTool) {
            shower_->setTag(0);
            lastPaintTool_ = kNoTool;
        }
        // Has to come before playLoop: the pick voice stops all effects and would silence the
        // shower's loop.
        pickUp(shower_, kShowerTool, kShowerVoice, kShowerInUse);
        machineSoundId_ = playLoop(kShowerLoop);
        moveOnce();
        showerSpray_->resetSystem();
        showerSpray_->setVisible(true);
        return true;
    }
    const std::size_t m = static_cast<std::size_t>(mask());
    stage::Sprite* brush = maskBrushes_[m];
    // The jar is a second handle for its brush, but the brush alone must be idle. Only the current
    // mask's pair is tested.
    if ((boxContains(brush, p) || boxContains(maskBottle1_[m], p)) && idle(brush)) {
        Hide_Water_Drops();
        pickUp(brush, kBrushTool, kBrushVoice, getFormatedString(kBrushInUseFormat, static_cast<int>(m) + 1));
        toolProbe_->setScale(kBrushProbeScale);
        // The canvas must hold the face before moveOnce, which may already lay the first stamp on
        // it.
        startMask();
        moveOnce();
        return true;
    }
    // The removers: the rings show on the pimples each can work on.
    auto pickRemover = [&](stage::Sprite* remover, int id, const PickVoice& voice, const char* picture, int ringed) {
        sayPickVoice(voice);
        playSFX(kPanelTap);
        toolProbe_->setScale(kPickProbeScale);
        inHand(remover, id, picture);
        // pimples_ and pimpleRings_ are matched by index and must keep the same order. With tags
        // 1, 2 and 3, the pimple remover rings the first pimple and the mark remover the second;
        // the third gets no ring from either.
        for (std::size_t i = 0; i < pimples_.size(); ++i)
            if (pimples_[i]->getTag() == ringed) pimpleRings_[i]->setVisible(true);
        moveOnce();
        return true;
    };
    if (boxContains(pimpleRemover_, p) && idle(pimpleRemover_))
        return pickRemover(pimpleRemover_, kPimpleTool, kPimpleVoice, kPimpleRemoverInUse, kRaisedPimple);
    if (boxContains(markRemover_, p) && idle(markRemover_) && markRemover_->getOpacity() == 255)
        return pickRemover(markRemover_, kMarkTool, kMarkVoice, kMarkRemoverInUse, kSqueezedPimple);
    if (boxContains(darkCircleRemover_, p) && idle(darkCircleRemover_) && darkCircleRemover_->getOpacity() == 255) {
        pickUp(darkCircleRemover_, kDarkCircleTool, kDarkCircleVoice, kDarkCircleRemoverInUse);
        toolProbe_->setScale(kDarkCircleProbeScale);
        spaBg_->stopAllActions();
        startEyes();
        moveOnce();
        return true;
    }
    if (boxContains(tweezer_, p) && idle(tweezer_)) {
        pickUp(tweezer_, kTweezerTool, kTweezerVoice, kTweezerInUse);
        toolProbe_->setScale(kTweezerProbeScale);
        moveOnce();
        return true;
    }
    if (boxContains(blusher_, p) && idle(blusher_)) {
        // Puts the cream painting away. Opacity 0 is also the sign by which the next pick of the
        // jar knows to draw a new face copy.
        creamLayer_->setOpacity(0);
        activeTexture_->clear(0, 0, 0, 0);
        park(applyHand_);
        putCreamJarBack();
        pickUp(blusher_, kBlusherTool, kBlusherVoice, kBlusherInUse);
        machineSoundId_ = playLoop(kGlowLoop);
        blushSparkle_->setLocalZOrder(kOnFaceZ);
        blushSparkle_->resetSystem();
        moveOnce();
        return true;
    }
    if (boxContains(creamJar_, p) && idle(creamJar_)) {
        // Centred, so the jar rocks about its middle. The endless rocking also keeps it from being
        // idle, so it can't be picked again and lifted another 100 while it rocks.
        creamJar_->setAnchorPoint({0.5f, 0.5f});
        creamJar_->setPositionY(creamJar_->getPositionY() + kCreamJarLift);
        creamJar_->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::RotateTo::create(1.0f, kCreamJarRock), stage::RotateTo::create(1.0f, -kCreamJarRock))));
        setTool(kCreamTool);
        hideButtons();
        closeEye();
        sayPickVoice(kCreamVoice);
        playSFX(kPanelTap);
        toolProbe_->setScale(kCreamProbeScale);
        Show_faceDummy();
        for (stage::Sprite* layer : {greenMask_, blueMask_, whiteMask_}) layer->setOpacity(0);
        // A layer still showing means cream was begun earlier: the canvas is left alone and the
        // spreading goes on from there.
        if (creamLayer_->getOpacity() == 0) {
            creamLayer_->setOpacity(255);
            drawFaceCopy();
        }
        moveOnce();
        // Set after moveOnce, so this place holds whatever the move did with the hand.
        applyHand_->setPosition(fitted(kHandAfterCreamPick));
        return true;
    }
    if (boxContains(steamThumb_, p) && idle(steamThumb_)) {
        hideButtons();
        creamLayer_->setOpacity(0);
        activeTexture_->clear(0, 0, 0, 0);
        park(applyHand_);
        playSFX(kPanelTap);
        // No tool id is set, so releaseTool can't put the steam back; onTouchesEnded does it when
        // it finds this flag.
        steamActive_ = true;
        steamSoundId_ = playLoop(kSteamLoop);
        steamThumb_->setTexture(kSteamInUse);
        steamThumb_->setLocalZOrder(kHandZ);
        return true;
    }
    for (auto [slice, id] : {std::pair{leftCucumber_, kLeftSliceTool}, std::pair{rightCucumber_, kRightSliceTool}}) {
        if (!boxContains(slice, p) || !idle(slice)) continue;
        closeEye();
        playSFX(kPanelTap);
        cucumberPlate_->setTag(kPickedSlice);
        inHand(slice, id, "");
        return true;
    }
    return false;
}

// A fresh brush, or no mask on the face: the bare face goes onto the canvas, to be painted away.
void SpaView::startMask() {
    const std::size_t m = static_cast<std::size_t>(mask());
    stage::Sprite* brush = maskBrushes_[m];
    // A brush picked up again halfway has tag 2 and its mask at 255, so neither condition holds
    // and the painted part stays. Once a rinse has lowered that mask, say to 248, it no longer
    // counts as showing, and with no other mask at 255 the painting starts over.
    bool freshOnCoveredFace = brush->getTag() == kFreshBrush && maskVisibleFun();
    bool noMaskShows = greenMask_->getOpacity() != 255 && blueMask_->getOpacity() != 255 &&
                       whiteMask_->getOpacity() != 255;
    if (!freshOnCoveredFace && !noMaskShows) return;
    Show_faceDummy();
    brush->setTag(kPaintingBrush);
    greenMask_->setOpacity(0);
    blueMask_->setOpacity(0);
    activeTexture_->clear(0, 0, 0, 0);
    // The whole mask is opaque from the start; the face copy drawn next hides it until the stamps
    // rub holes in that copy. The clear has to come before the copy, or it would wipe it.
    maskLayer(mask())->setOpacity(255);
    drawFaceCopy();
}

void SpaView::startEyes() {
    // The old canvas must be cleared before the pointer moves on, as nothing here reaches it
    // afterwards. If the eye canvas is already active, its half-erased dark circles are kept, and
    // the tag stops a second copy from covering them.
    if (activeTexture_ != eyeTexture_) activeTexture_->clear(0, 0, 0, 0);
    activeTexture_ = eyeTexture_;
    if (darkCircleRemover_->getTag() == kDarkCirclesCopied) return;
    darkCircleRemover_->setTag(kDarkCirclesCopied);
    drawDarkCircleCopy();
}

void SpaView::onTouchesEnded(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    if (isIphone5) touchPoint_.y += static_cast<float>(I5_Width);
    showButtons();
    releaseTool();
    if (stepDone(kCucumberWash)) CompleteView();
    if (!rightCucumberOn_ && !leftCucumberOn_) openEye();
    // Reached at every release while both slices are on, so ToolCompleteFun has to bear repeated
    // calls for the same step.
    if (rightCucumberOn_ && leftCucumberOn_) ToolCompleteFun(kCucumbersOn);
    if (steamActive_) putSteamBack();
}

// The picture and the z-order change only when the slide ends, so the tool travels home looking as
// it did in use and still in front.
void SpaView::slideBack(stage::Sprite* tool, const DesignPlace& home, const std::string& restPicture) {
    tool->runAction(stage::Sequence::create(stage::MoveTo::create(kSlideBackTime, fitted(home)),
                                            ImageChange::create(restPicture), ZorderLocal::create(0)));
}

void SpaView::releaseTool() {
    const std::size_t m = static_cast<std::size_t>(mask());
    switch (tool()) {
    case kTowelTool:
        openEye();
        slideBack(towel_, kTowelHome, kTowel);
        park(toolProbe_);
        break;
    case kShowerTool:
        park(applyHand_);
        // One slice on an eye is enough to keep both closed.
        if (!leftCucumberOn_ && !rightCucumberOn_) openEye();
        // A wash still to come belongs to this drag of the shower.
        unschedule("cucumberVisibleFun");
        shower_->setTexture(kShower);
        putShowerBack(0.0f);
        break;
    case kBrushTool:
        openEye();
        stage::Log::debug(kLogTag, "maskBottle1[0]->getTag() : %d", mask());
        // The brush is found again through mask(), which must give the same answer as at the pick,
        // or another brush would slide home.
        slideBack(maskBrushes_[m], kBrushHomes[m], getFormatedString(kBrushFormat, static_cast<int>(m) + 1));
        break;
    case kPimpleTool:
        openEye();
        slideBack(pimpleRemover_, kPimpleRemoverHome, kPimpleRemover);
        for (stage::Sprite* ring : pimpleRings_) ring->setVisible(false);
        break;
    case kMarkTool:
        openEye();
        for (stage::Sprite* ring : pimpleRings_) ring->setVisible(false);
        slideBack(markRemover_, kMarkRemoverHome, kMarkRemover);
        break;
    case kLeftSliceTool:
    case kRightSliceTool: {
        bool left = tool() == kLeftSliceTool;
        stage::Sprite* slice = left ? leftCucumber_ : rightCucumber_;
        // Ends any action still moving the slice, which would otherwise pull against the slide
        // home.
        slice->stopAllActions();
        slice->runAction(stage::Sequence::create(
            stage::MoveTo::create(kSlideBackTime, fitted(left ? kLeftCucumberHome : kRightCucumberHome)),
            ZorderLocal::create(0)));
        break;
    }
    case kDarkCircleTool:
        openEye();
        slideBack(darkCircleRemover_, kDarkCircleRemoverHome, kDarkCircleRemover);
        break;
    case kTweezerTool:
        openEye();
        slideBack(tweezer_, kTweezerHome, kTweezer);
        break;
    case kCreamTool:
        // The hand stays where the cream was last spread.
        putCreamJarBack();
        openEye();
        break;
    case kBlusherTool:
        openEye();
        // The shower's loop is kept in the same field, so the id belongs to whichever of the two
        // was picked last.
        stage::Audio::instance().stopEffect(machineSoundId_);
        blushSparkle_->stopSystem();
        blusher_->setTag(0);
        slideBack(blusher_, kBlusherHome, kBlusher);
        break;
    default:
        // With no tool, or with foam, the tag is left as it is.
        return;
    }
    // Cleared after the switch because the slices' case reads tool() again to tell left from
    // right.
    setTool(kNoTool);
}

// The steam jumps home without a slide, so it has no running action from here and can be picked
// again at once. Clearing the flag keeps the next release from doing this again.
void SpaView::putSteamBack() {
    steamThumb_->setPosition(fitted(kSteamThumbHome));
    steamThumb_->setTexture(kSteamThumb);
    park(steamSpray_);
    steamActive_ = false;
    stage::Audio::instance().stopEffect(steamSoundId_);
}

}  // namespace game
