// The spa's creation, its face, her eyes, the opening lines and reminders, the step count and the
// level end.
#include "game/levels/makeover/SpaView.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundAction.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/makeover/MakeoverFlags.h"
#include "game/levels/makeover/Makeup_think.h"
#include "game/levels/makeover/SpaScript.h"

namespace game {

using namespace spa;

namespace {

// A design point of a list, fitted, on the scene layer: I5_Width lower, like the face layer.
stage::Vec2 onSceneLayer(const stage::Vec2& design) {
    return fitted(DesignPlace{design.x, design.y, -1.0f});
}

}  // namespace

NameList SpaView::reminderLines() const { return kReminderVoices; }

// The order matters: createFace makes faceLayer_, which createPimples and createMasks hang their
// sprites on, and panelLayer_ must exist before createParticlesAndProbe puts the blush sparkle in
// it.
void SpaView::createContent() {
    resetSpaLook();
    createCanvases();
    spaBg_ = createSprite(this, kBackground, windowCentre());
    createFace();
    createPimples();
    createMasks();
    createFaceCover();
    createCells();
    waterDrops();
    createBrowHairs();
    createPanel();
    createParticlesAndProbe();
    createPageDots();
    hiddenButton_ = createSprite(this, kHiddenButton, fitted(kHiddenButtonPlace), kTopRowZ);
    createEyeCucumbers();
    stretchForTallScreen(spaBg_);

    buildThinkingOverlay();
    scheduleOnce([this](float) { Entry_Sound(); }, kEntrySoundDelay, "Entry_Sound");
}

// Both canvases are as large as the window, with any fraction of a pixel cut off by the casts, and
// are centred on it.
void SpaView::createCanvases() {
    stage::Size window = windowSize();
    auto canvas = [&](int z) {
        stage::RenderTexture* texture =
            stage::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        texture->setPosition(windowCentre());
        addChild(texture, z);
        return texture;
    };
    maskTexture_ = canvas(kMaskTextureZ);
    // setSmoothRender erases whatever activeTexture_ points at, so it starts on the mask canvas
    // instead of null. It is a second pointer to one of the two canvases, not a third canvas.
    activeTexture_ = maskTexture_;
    eyeTexture_ = canvas(kEyeTextureZ);
}

void SpaView::createFace() {
    faceLayer_ = stage::Layer::create();
    addChild(faceLayer_, 0);
    // Moving the layer carries all its children along. Sprites added straight to the scene don't
    // get this shift and must have it in their own positions, which is what onSceneLayer is for.
    if (isIphone5) faceLayer_->setPositionY(faceLayer_->getPositionY() - static_cast<float>(I5_Width));
    faceTowel_ = createSprite(this, kFaceTowel, fitted(kFaceTowelPlace), kFaceFrontZ);
    moodFace_ = createSprite(this, kSadFace, fitted(kMoodPlace), kFaceFrontZ);
    girlFace_ = createSprite(faceLayer_, kGirlFace, fitted(kGirlFacePlace));
    eyelids_ = createSprite(this, kOpenEyes, fitted(kEyelidsPlace), kEyelidsZ);
    // Needs eyelids_ to exist, since it sets their picture and starts the blink timer.
    openEye();
}

// A pimple lives in the face layer and its ring in the scene, so the same design point is turned
// into a position in two ways.
void SpaView::createPimples() {
    ScreenFit fit = currentFit();
    for (std::size_t i = 0; i < kPimplePositions.size(); ++i) {
        const stage::Vec2& design = kPimplePositions[i];
        pimples_[i] = createSprite(faceLayer_, kPimple, fitted(kPimpleMadeAt));
        // The place given at creation is overwritten here. With kx 1.5 and ky 2, a design point of
        // (100, 200) lands at (150, 400) in the face layer.
        pimples_[i]->setPosition(design.x * fit.kx, design.y * fit.ky);
        stage::Sprite* ring = createSprite(this, kPimpleRing, onSceneLayer(design), kRingZ);
        ring->setScale(kRingScale);
        // The endless pulse runs on the ring itself. On the scene it would keep layerBusy() true
        // for good, and touches and the pause button would be refused.
        ring->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::ScaleTo::create(kRingPulseTime, kRingPulseScale), stage::ScaleTo::create(kRingPulseTime, kRingScale))));
        ring->setVisible(false);
        pimpleRings_[i] = ring;
        // The tag holds the pimple's state, and all ten start out raised.
        pimples_[i]->setTag(kRaisedPimple);
    }
}

// The four covers share one place and one stretch and start fully transparent, so showing one is a
// matter of raising its opacity.
void SpaView::createMasks() {
    auto mask = [&](const char* file) {
        stage::Sprite* layer = createSprite(faceLayer_, file, fitted(kMaskPlace));
        layer->setOpacity(0);
        layer->setScale(kMaskScaleX, 1.0f);
        return layer;
    };
    greenMask_ = mask(kGreenMask);
    blueMask_ = mask(kBlueMask);
    whiteMask_ = mask(kWhiteMask);
    creamLayer_ = mask(kCreamCover);
}

void SpaView::createFaceCover() {
    eyeDarkPart_ = createSprite(this, kEyeDarkPart, fitted(kEyeDarkPartPlace), kEyeDarkPartZ);
    // The pictures are numbered from 1 and the array from 0, so picture 1 goes into slot 0.
    for (int n = 1; n <= kDirtMasks; ++n)
        dirtMasks_[static_cast<std::size_t>(n - 1)] =
            createSprite(this, getFormatedString(kDirtMaskFormat, n), fitted(kDirtPlace), kOnFaceZ);
    for (std::size_t i = 0; i < kBubblePositions.size(); ++i) {
        bubbles_[i] = createSprite(this, kBubble, onSceneLayer(kBubblePositions[i]), kOnFaceZ);
        bubbles_[i]->setOpacity(0);
        bubbles_[i]->setTag(0);
    }
}

// The cells are hidden markers for measuring coverage. Like toolProbe_ they are children of the
// scene, so the two can be compared without converting between spaces.
void SpaView::createCells() {
    for (std::size_t i = 0; i < kMaskCellPositions.size(); ++i) {
        maskCells_[i] = createSprite(this, kCell, fitted(kCellMadeAt));
        maskCells_[i]->setPosition(onSceneLayer(kMaskCellPositions[i]));
        maskCells_[i]->setVisible(false);
    }
    for (std::size_t i = 0; i < kEyeCellPositions.size(); ++i) {
        eyeCells_[i] = createSprite(this, kCell, fitted(kCellMadeAt));
        eyeCells_[i]->setScale(kEyeCellScale);
        eyeCells_[i]->setPosition(onSceneLayer(kEyeCellPositions[i]));
        eyeCells_[i]->setVisible(false);
    }
}

void SpaView::createBrowHairs() {
    // Plain sprites: the hairs keep their pictures' own size whatever the window.
    for (std::size_t i = 0; i < kBrowHairPositions.size(); ++i) {
        stage::Sprite* hair = stage::Sprite::create(getFormatedString(kBrowHairFormat, static_cast<int>(i) + 1));
        // The last argument is the hair's tag, which records that it is still on her face.
        addChild(hair, kOnFaceZ, kBrowHairOnFace);
        hair->setPosition(onSceneLayer(kBrowHairPositions[i]));
        browHairs_[i] = hair;
    }
}

void SpaView::createParticlesAndProbe() {
    toolParticle_ = AddParticle(this, kToolParticle, fitted(kToolParticlePlace), true, false, kParticlesZ);
    phaseParticle_ = AddParticle(this, kPhaseParticle, stage::Vec2::ZERO, true, false, kParticlesZ);
    blushSparkle_ = AddParticle(panelLayer_, kBlushSparkle, stage::Vec2::ZERO, true, false, 0);
    pimpleBurst_ = AddParticle(this, kPimpleBurst, stage::Vec2::ZERO, true, false, 0);
    toolProbe_ = createSprite(this, kProbe, kParkedPlace, kProbeZ);
}

void SpaView::createEyeCucumbers() {
    leftEyeCucumber_ = createSprite(this, kLeftEyeCucumber, fitted(kLeftEyeCucumberPlace), kOnFaceZ);
    rightEyeCucumber_ = createSprite(this, kRightEyeCucumber, fitted(kRightEyeCucumberPlace), kOnFaceZ);
    leftEyeCucumber_->setOpacity(0);
    rightEyeCucumber_->setOpacity(0);
}

// The girl thinks aloud of her spa day; the overlay takes itself away after 11 s.
void SpaView::buildThinkingOverlay() { Makeup_think::buildOver(this, isSpa); }

// --- eyes, voices and reminders ---------------------------------------------------------------------

void SpaView::openEye() {
    eyelids_->setTexture(kOpenEyes);
    // Asked again while open, the blink keeps its one timer.
    schedule([this](float) { EyeBlink(); }, kBlinkPeriod, "EyeBlink");
}

// The timer goes first so that no new blink starts, then a blink under way is stopped, because its
// next frame would replace the closed picture set last.
void SpaView::closeEye() {
    unschedule("EyeBlink");
    eyelids_->stopAllActions();
    eyelids_->setTexture(kClosedEyes);
}

void SpaView::EyeBlink() {
    std::vector<std::string> frames(kBlinkFrames.begin(), kBlinkFrames.end());
    eyelids_->runAction(stage::Animate::create(stage::FrameAnimation::create(frames, kBlinkFrameTime)));
}

// The lines run as an action of the scene itself, so layerBusy() holds until they are over.
void SpaView::Entry_Sound() { runAction(beatSequence(kEntryBeats, {})); }

// A touch while the scene is busy, for example during the opening lines, leaves the reminders
// running.
void SpaView::everyTouchBegan() {
    if (layerBusy()) return;
    endReminders();
}

bool SpaView::pauseCheck() { return !layerBusy() && !coolingDown(); }

// --- steps and the level end ------------------------------------------------------------------------

void SpaView::ToolCompleteFun(int step) {
    // The array has one slot more than there are steps, so step numbers index it directly and slot
    // 0 stays unused. Anything outside 1 to kStepCount is dropped before it can index.
    if (step < 1 || step > kStepCount) return;
    // A reference, so setting done below marks the step in the array itself.
    bool& done = toolCompleteVar_[static_cast<std::size_t>(step)];
    stage::Log::debug(kLogTag, kStepLogFormat, step, done ? 1 : 0);
    if (done) return;
    ++stepCount_;
    playSFX(kStepSound);
    toolParticle_->resetSystem();
    done = true;
}

void SpaView::CompleteView() {
    // Does nothing until the count is exactly kStepCount, so it can be called after any step.
    if (stepCount_ != kStepCount) return;
    DisableTouch();
    DisableKeyBack();
    // Moving the count off kStepCount is what makes a second call return at the test above.
    stepCount_ = kLevelEnding;
    moodFace_->setTexture(kHappyFace);
    // The voice waits on the background, so coolingDown() is true meanwhile and soundOnce adds
    // nothing over it.
    spaBg_->runAction(stage::Sequence::create(stage::DelayTime::create(kHappyVoiceDelay),
                                              SoundAction::create(kHappyVoice, kHappyVoiceLength, 0)));
    playSFX(kLevelDoneSound);
    phaseParticle_->resetSystem();
    // The popup turns the listeners back on (the row's level end).
    runAction(stage::Sequence::create(stage::DelayTime::create(kPopupDelay),
                                      stage::CallFunc::create([this] { showLevelComplete(); })));
}

// --- state kept on nodes ----------------------------------------------------------------------------

int SpaView::tool() const { return toolPanel_->getTag(); }

void SpaView::setTool(int tool) { toolPanel_->setTag(tool); }

int SpaView::page() const { return shownPage(pageMenu_->getTag()); }

int SpaView::mask() const { return maskBottle1_[0]->getTag(); }

// Mask 0 is the green one, and so is any value other than 1 and 2, so the result is one of the
// three layers whatever the tag.
stage::Sprite* SpaView::maskLayer(int mask) const {
    switch (mask) {
    case 1:
        return blueMask_;
    case 2:
        return whiteMask_;
    default:
        return greenMask_;
    }
}

// The background serves as a timer: any action on it, even a plain delay, means busy.
bool SpaView::coolingDown() const { return spaBg_->getNumberOfRunningActions() > 0; }

// Delays run side by side instead of adding up: 2 s and 3 s started together end after 3 s.
void SpaView::coolDown(float seconds) { spaBg_->runAction(stage::DelayTime::create(seconds)); }

void SpaView::soundOnce(const char* file, float coolDownTime, unsigned* id) {
    // During a cool-down the caller's id keeps its old value, so it still names the sound that was
    // last started through it. A drag can therefore call this on every move: with a cool-down of 2
    // s it starts one sound in 2 s.
    if (coolingDown()) return;
    unsigned played = stage::Audio::instance().playEffect(file);
    if (id) *id = played;
    coolDown(coolDownTime);
}

void SpaView::hideButtons() {
    pauseButton_->setVisible(false);
    hiddenButton_->setVisible(false);
}

void SpaView::showButtons() {
    pauseButton_->setVisible(true);
    hiddenButton_->setVisible(true);
}

}  // namespace game
