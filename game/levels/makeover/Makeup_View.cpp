// The make-up scene's creation: the top row, the face layers with the look put back, the sparkles,
// the hue slider, and the scene's voices and blink.
#include "game/levels/makeover/Makeup_View.h"

#include <iterator>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SetAnimation.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/SpriteWithHue.h"
#include "game/levels/makeover/MakeoverFlags.h"
#include "game/levels/makeover/MakeupItems.h"
#include "game/levels/makeover/Makeup_think.h"

namespace game {

using namespace makeover;

// tallOffset, the starting page and the category are set before Create_PlayArea, which shifts the
// face by that offset. The monologue comes last, so it is laid over a finished scene.
void Makeup_View::createContent() {
    panelLift = kPanelLift;
    // tallOffset stays 0 on other windows, so a shift that multiplies it, such as 3 * t for the
    // scene arrows, adds nothing there.
    if (isIphone5) tallOffset = kTallOffset;
    const float t = tallOffset;

    itemParticles = ParticleSetup::create();
    addChild(itemParticles, kItemParticlesZ);
    finishParticles = addCompletionParticles(kFinishParticlesZ);

    // The scene arrows stand outside the window; the pause button is the kit's, from the class's row.
    nextSceneArrow = createSprite(this, kNextSceneArrow, kSceneArrowX, kSceneArrowY + 3.0f * t, kTopRowZ);
    prevSceneArrow = createSprite(this, kPrevSceneArrow, kSceneArrowX, kSceneArrowY + 3.0f * t, kTopRowZ);

    panelPage = 1;
    category = HairCategory;

    // The background doubles as the busy marker: a press runs a DelayTime on it, and
    // onTouchesBegan and pauseCheck read its number of running actions. An action put on it only
    // for looks would hold back taps for as long as it ran.
    makeupBg = createSprite(this, kBackground, windowCentre(), 0);

    doneButton = stage::Sprite::create(kDoneButton);
    doneButton->setPosition(fitted(DesignPlace{kDonePlace.x, kDonePlace.y, 1.0f}));
    // onTouchesBegan tests visibility before it calls finish, so a tap on this place cannot end
    // the level until the button is shown.
    doneButton->setVisible(false);
    addChild(doneButton, kDoneZ);

    createSceneSparkles();
    Create_PlayArea();

    Makeup_think::buildOver(this, isMakeup);
}

NameList Makeup_View::reminderLines() const { return kReminderVoices; }

void Makeup_View::Start_Vocal() { sayLine(kOpeningVoice, LineStops{.reminder = false, .previous = false}); }

// The wait stands first in each round, so the first play is delayed too. The animation is started
// unlooped because the repeating sequence starts it again.
stage::SkeletonNode* Makeup_View::addSparkle(stage::Node* parent, const stage::Vec2& place, int z, float wait) {
    stage::SkeletonNode* sparkle = createSkeletonAnimation(parent, kSparkleJson, kSparkleAtlas, 1.0f, place, z);
    // With no wait the round takes no time: the engine runs it once a frame.
    sparkle->runAction(stage::RepeatForever::create(stage::Sequence::create(
        stage::DelayTime::create(wait), SetAnimation::create(sparkle, kSparkleAnimation, false))));
    return sparkle;
}

void Makeup_View::createSceneSparkles() {
    for (std::size_t i = 0; i < std::size(kSceneSparkles); ++i) {
        std::size_t k = i + 1;  // counted from 1
        // The integer division gives the sparkles rising waits in pairs: k = 1 gives factor 0 and
        // no wait, k = 2 and 3 give 1, and k = 8 and 9 give 4. The random part keeps the two of a
        // pair from running in step.
        float wait = (kSceneSparkleWait + kSceneSparkleSpread * randomUpToOne()) * static_cast<float>(k / 2);
        sceneSparkles[i] = addSparkle(this, fittedPoint(kSceneSparkles[i]), 0, wait);
    }
}

// The order matters. The face sprites must exist before the jewel sparkles, which become their
// children, and putLookBack moves those sparkles. itemCount starts at zero and putLookBack refuses
// items above the count, so the counts must be filled before it runs. putHuesBack needs both the
// slider and the face.
void Makeup_View::Create_PlayArea() {
    ScreenFit fit = currentFit();
    hueSlider = stage::Slider::create(kSliderTrack, kSliderTrack, kSliderThumb);
    hueSlider->setAnchorPoint({0.5f, 1.0f});
    hueSlider->setMinimumValue(kHueMinimum);
    hueSlider->setMaximumValue(kHueMaximum);
    hueSlider->setMinimumAllowedValue(kHueDragMinimum);
    hueSlider->setMaximumAllowedValue(kHueDragMaximum);
    // The start value is set before the handler is attached below, so it does not reach
    // valueChanged while faceLayers is still empty.
    hueSlider->setValue(kHueStart);
    hueSlider->setPosition(fittedPoint(kSliderPlace));
    hueSlider->setRotation(kSliderRotation);
    hueSlider->setScale(fit.kx, fit.ky);
    hueSlider->setValueChangedHandler([this](stage::Slider* sender) { valueChanged(sender); });
    addChild(hueSlider, kSliderZ);

    faceLayer = stage::Layer::create();
    if (isIphone5) faceLayer->setPositionY(faceLayer->getPositionY() - 3.0f * tallOffset);
    addChild(faceLayer, kFaceLayerZ);
    createFaceLayers();
    createJewelSparkles();

    createPanels();
    setsubposition();
    putLookBack();
    putHuesBack();

    schedule([this](float) { EyeBlink(); }, kBlinkPeriod, "EyeBlink");
}

// Sprites are stored by row.layer, not by their place in the table, so rows can be reordered
// freely. Rows marked hue become SpriteWithHue, and a layer that putHuesBack colours has to be
// such a row.
void Makeup_View::createFaceLayers() {
    for (const FaceLayerRow& row : kFaceLayers) {
        stage::Sprite* sprite = nullptr;
        if (row.hue) {
            sprite = SpriteWithHue::create(row.picture);
            sprite->setScale(1.0f);
            sprite->setPosition(fittedPoint(row.place));
            faceLayer->addChild(sprite, row.z);
        } else {
            sprite = createSprite(faceLayer, row.picture, fittedPoint(row.place), row.z);
        }
        sprite->setVisible(row.shown);
        faceLayers[row.layer] = sprite;
        // The rest place is read back after the sprite is positioned; DoEyeRotation offsets from
        // it and StopEyeRotation returns to it.
        if (row.layer == Eyeball) eyeballRest = sprite->getPosition();
    }
}

// Each jewel gets two sparkles as children of its picture, so they hide with the jewel and their
// places are in its own space. The random draw stretches the table's wait: a draw of 0.5 makes it
// 1.5 times as long.
void Makeup_View::createJewelSparkles() {
    auto pair = [this](std::array<stage::SkeletonNode*, 2>& sparkles, FaceLayer layer, const stage::Vec2 (&places)[2]) {
        for (std::size_t i = 0; i < 2; ++i) {
            float wait = kJewelSparkleWaits[i] * (1.0f + randomUpToOne());
            sparkles[i] = addSparkle(faceSprite(layer), places[i], kJewelSparkleZ, wait);
        }
    };
    pair(earringSparkles, Earrings, kEarringSparkles);
    pair(necklaceSparkles, Necklace, kJewelSparkles);
    pair(tikkaSparkles, TikkaBack, kJewelSparkles);
    pair(noseRingSparkles, NoseRing, kJewelSparkles);
}

// The cast gives null for a layer that was not made as a SpriteWithHue. putHuesBack uses the
// result untested, so it may only ask for hue layers.
SpriteWithHue* Makeup_View::hueLayer(FaceLayer layer) const { return dynamic_cast<SpriteWithHue*>(faceLayers[layer]); }

// A look global outside its category's items (another level's numbering, say) leaves the layer as
// it was made rather than reaching past the tables.
void Makeup_View::putLookBack() {
    for (int c = HairCategory; c <= NecklaceCategory; ++c) {
        const CategoryRow& row = kCategories[c];
        int item = *row.item;
        // Item 0 means nothing was chosen in this category; the layer keeps the picture and
        // visibility from its table row.
        if (item == 0) continue;
        if (item < 0 || item > itemCount[c]) {
            stage::Log::info("makeup", "look item %d of category %d is not one of its %d items; left as made", item,
                             c, itemCount[c]);
            continue;
        }
        // showItem changes textures only, so a layer that hides while nothing is worn has to be
        // made visible here.
        if (row.hideWhenOff) faceSprite(row.layer)->setVisible(true);
        wiggleItem(c, item);
        placeJewelSparkles(c, item);
        showItem(c, item);
    }
}

// At creation the slider takes only the hair's hue; the jewellery shows its own.
void Makeup_View::putHuesBack() {
    // A stored hue of 0 counts as none: the layer keeps its own colours and the slider stays at
    // kHueStart.
    if (SetHairColor != 0.0f) {
        hueLayer(Hair)->setHue(SetHairColor);
        hueSlider->setValue(SetHairColor);
    }
    if (SetEaringColor != 0.0f) hueLayer(Earrings)->setHue(SetEaringColor);
    if (SetnecklashColor != 0.0f) hueLayer(Necklace)->setHue(SetnecklashColor);
}

// The item number is filled into the row's picture pattern. kFaceLayerCount, one past the last
// layer, marks a category without a closed-eye picture and must not be used as an index.
void Makeup_View::showItem(int c, int item) {
    const CategoryRow& row = kCategories[c];
    faceSprite(row.layer)->setTexture(getFormatedString(row.picture, item));
    if (row.closedLayer != kFaceLayerCount) faceSprite(row.closedLayer)->setTexture(getFormatedString(row.closedPicture, item));
}

// Items count from 1 and table rows from 0, so item 1 reads row 0. The earring table's length
// bounds both lookups, so the necklace table needs at least as many rows. An item past the end
// leaves the sparkles where they were.
void Makeup_View::placeJewelSparkles(int c, int item) {
    if (item < 1 || item > static_cast<int>(std::size(kEarringSparklePlaces))) return;
    std::size_t row = static_cast<std::size_t>(item - 1);
    if (c == EarringCategory)
        for (std::size_t i = 0; i < 2; ++i) earringSparkles[i]->setPosition(kEarringSparklePlaces[row][i]);
    if (c == NecklaceCategory)
        for (std::size_t i = 0; i < 2; ++i) necklaceSparkles[i]->setPosition(kNecklaceSparklePlaces[row][i]);
}

void Makeup_View::InstructionVocal() {
    if (category < 1 || category > NecklaceCategory) return;
    std::size_t c = static_cast<std::size_t>(category);
    // The first visit marks the category and falls through to the line. Later the two low bits of
    // the draw must both be 0: a draw of 8 speaks, while 5, 6 and 7 stay silent.
    if (!instructionHeard[c])
        instructionHeard[c] = true;
    else if ((randomDraw() & 3u) != 0)
        return;
    sayLine(kCategories[c].instruction);
}

// The closed shadow and lash join in only when their open pictures show, and the open lash is
// hidden for the same time. kBlinkPeriod must stay longer than kBlinkTime, or the next blink would
// find the lash still hidden and leave out its closed picture.
void Makeup_View::EyeBlink() {
    auto shownFor = [](stage::Node* node) {
        node->runAction(stage::Sequence::create(stage::Show::create(), stage::DelayTime::create(kBlinkTime),
                                                stage::Hide::create()));
    };
    shownFor(faceSprite(EyeClosed));
    if (faceSprite(EyeShadow)->isVisible()) shownFor(faceSprite(EyeClosedShadow));
    if (faceSprite(Eyelash)->isVisible()) {
        shownFor(faceSprite(EyeClosedLash));
        faceSprite(Eyelash)->runAction(stage::Sequence::create(
            stage::Hide::create(), stage::DelayTime::create(kBlinkTime), stage::Show::create()));
    }
}

void Makeup_View::Tap_Sound() { playSFX("otherbutton.mp3"); }

void Makeup_View::Entry_Sound() { playSFX(""); }

}  // namespace game
