// The make-up scene's panels: the category buttons and their pages, the thumbnails and their pages,
// and the hue slider's handler.
#include <iterator>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/SpriteWithHue.h"
#include "game/levels/makeover/MakeupItems.h"
#include "game/levels/makeover/Makeup_View.h"

namespace game {

using namespace makeover;

namespace {

// The button's swing while its category is the chosen one.
stage::Action* categoryWiggle() {
    // Both turns are absolute: the first goes from rest to -2 degrees, and each later one covers 4
    // degrees in the same 0.8 s. Stopping it midway leaves the button tilted, so whoever stops it
    // must set the rotation back to 0.
    return stage::RepeatForever::create(stage::Sequence::create(
        stage::RotateTo::create(kCategoryWiggleTime, -kCategoryWiggleAngle),
        stage::RotateTo::create(kCategoryWiggleTime, kCategoryWiggleAngle)));
}

}  // namespace

// Builds both panels in their opening state: page 1 of the buttons, with Hair's first four
// thumbnails at full scale. It reads tallOffset, panelLift and isIphone5, so these must be set
// before. The thumbnails are still parked far outside the window when it returns; setsubposition
// gives them their places.
void Makeup_View::createPanels() {
    const float t = tallOffset;
    const float lift = panelLift - 3.0f * t;
    // The lift is added after fitting, so it counts in window units and is not scaled with the
    // design place. With a lift of 80 and t = 44 it comes to 80 - 132 = -52.
    auto onPanel = [&](const char* picture, const stage::Vec2& place) {
        stage::Vec2 at = fittedPoint(place);
        return createSprite(panelLayer, picture, at.x, at.y + lift, kPanelZ);
    };

    panelLayer = stage::Layer::create();
    panelLayer->setPosition(0.0f, 0.0f);
    addChild(panelLayer, kFaceLayerZ);

    panelBg = onPanel(kPanelBg, kPanelBgPlace);
    if (isIphone5) panelBg->setScaleX(kTallPanelScaleX);
    panelToggle = createSprite(this, kPanelToggle, fittedPoint(kPanelTogglePlace), kPanelZ);
    pagePrev = onPanel(kPagePrev, kPagePrevPlace);
    pagePrev->setOpacity(kDimmed);
    pageNext = onPanel(kPageNext, kPageNextPlace);

    // One index runs through the whole sparkle table across the buttons, so the rows must stay
    // grouped by rising button number. Button 1 takes rows 0 and 1, button 2 rows 2 to 4; a row
    // out of order would stop the walk there and leave the later sparkles unmade.
    std::size_t sparkle = 0;
    for (int i = 1; i <= kCategoryCount; ++i) {
        stage::Sprite* button = onPanel(getFormatedString(kCategoryButtonPicture, i).c_str(),
                                        kCategoryButtonPlaces[static_cast<std::size_t>(i - 1)]);
        categoryButtons[static_cast<std::size_t>(i)] = button;
        for (; sparkle < std::size(kButtonSparkles) && kButtonSparkles[sparkle].button == i; ++sparkle) {
            // Sparkle n (from 1) waits (2 + u) × floor(n / 2): the first not at all.
            std::size_t n = sparkle + 1;
            // The factor comes from whole-number division: sparkles 2 and 3 get 1, sparkle 19 gets
            // 9, which makes its wait at least 18 s.
            float wait = (kButtonSparkleWait + randomUpToOne()) * static_cast<float>(n / 2);
            buttonSparkles[sparkle] = addSparkle(button, kButtonSparkles[sparkle].place, kButtonSparkleZ, wait);
        }
        if (i == 1) buttonSparkles[0]->setAnimation(1, kSparkleAnimation, true);
    }
    // Buttons are hidden by scale, not by visibility, and ChangePanel brings them back the same
    // way.
    for (int i = 3; i <= kCategoryCount; ++i) categoryButtons[static_cast<std::size_t>(i)]->setScale(0.0f);

    for (int p = 1; p <= kMainPages; ++p) {
        stage::Sprite* dot = createSprite(this, p == 1 ? kCurrentDotPicture : kDotPicture, kDotBirthPlace, kDotZ);
        stage::Vec2 at = fittedPoint({kDotXs[p - 1], kDotY});
        dot->setPosition(at.x, at.y - kDotTallFactor * t);
        pageDots[static_cast<std::size_t>(p)] = dot;
    }

    subPanelBg = createSprite(this, kSubPanelBg, fittedPoint(kSubPanelBgPlace), kSubPanelZ);
    subPanelUp = createSprite(this, kSubPanelUp, fittedPoint(kSubPanelUpPlace), kSubPanelZ);
    subPanelUp->setOpacity(kDimmed);
    subPanelNext = createSprite(this, kSubPanelNext, fittedPoint(kSubPanelNextPlace), kSubPanelZ);

    // The counts must be in place before createThumbnails, whose loops, like those of the other
    // thumbnail methods, run up to itemCount.
    for (int c = 1; c <= kTableCategories; ++c) itemCount[static_cast<std::size_t>(c)] = kItemCount[c];
    createThumbnails();
    for (int k = 1; k <= kThumbsPerPage; ++k) itemThumbs[HairCategory][static_cast<std::size_t>(k)]->setScale(1.0f);
    categoryButtons[HairCategory]->runAction(categoryWiggle());
}

void Makeup_View::createThumbnails() {
    for (int m = 1; m <= kCategoryCount; ++m)
        for (int k = 1; k <= itemCount[static_cast<std::size_t>(m)]; ++k) {
            stage::Sprite* thumb = createSprite(this, stage::formatString(kThumbPicture, m, k), {kParked, kParked}, kSubPanelZ);
            thumb->setScale(0.0f);
            // Anchored at the foot, a thumbnail turns about its bottom centre when it wiggles.
            thumb->setAnchorPoint({0.5f, 0.0f});
            itemThumbs[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = thumb;
        }
}

// All pages of a category share the same four slots, so items lie on top of one another and only
// their scale decides which is seen. Item 6 takes slot (6 - 1) mod 4 = 1, the same as items 2 and
// 10.
void Makeup_View::setsubposition() {
    for (int m = 1; m <= kCategoryCount; ++m) {
        const ThumbColumn& column = kThumbColumns[m - 1];
        for (int k = 1; k <= itemCount[static_cast<std::size_t>(m)]; ++k) {
            std::size_t slot = static_cast<std::size_t>((k - 1) % kThumbsPerPage);
            itemThumbs[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)]->setPosition(
                fittedPoint({column.x[slot], column.y[slot]}));
        }
    }
}

// Redraws the button panel from panelPage, which the caller has set. Page 3, for example, shows
// buttons 5 and 6. Page 1 leaves the next arrow as it is, already live when page 2 came before. A
// page outside 1 to 5 shows no button and no current dot.
void Makeup_View::ChangePanel() {
    for (int i = 1; i <= kCategoryCount; ++i) categoryButtons[static_cast<std::size_t>(i)]->setScale(0.0f);
    auto show = [this](int button) { categoryButtons[static_cast<std::size_t>(button)]->setScale(1.0f); };
    switch (panelPage) {
    case 1:
        show(1);
        show(2);
        pagePrev->setOpacity(kDimmed);
        break;
    case 2:
    case 3:
    case 4:
        show(2 * panelPage - 1);
        show(2 * panelPage);
        pagePrev->setOpacity(kLive);
        pageNext->setOpacity(kLive);
        break;
    case kMainPages:
        show(kCategoryCount);
        pagePrev->setOpacity(kLive);
        pageNext->setOpacity(kDimmed);
        break;
    default:
        break;
    }
    for (int p = 1; p <= kMainPages; ++p) pageDots[static_cast<std::size_t>(p)]->setTexture(kDotPicture);
    if (panelPage >= 1 && panelPage <= kMainPages)
        pageDots[static_cast<std::size_t>(panelPage)]->setTexture(kCurrentDotPicture);
}

// Shows the thumbnails of subPage, which counts from 0 while panelPage counts from 1. It only
// reveals: the caller must hide the old thumbnails first, or two pages would overlap in the same
// slots.
void Makeup_View::changeSubpanel() {
    if (category < 1 || category > kCategoryCount) return;
    auto show = [this](int first, int last) {
        std::size_t c = static_cast<std::size_t>(category);
        // The item count caps the range, so a category with eight items never reaches past its
        // last thumbnail.
        for (int k = first; k <= last && k <= itemCount[c]; ++k) itemThumbs[c][static_cast<std::size_t>(k)]->setScale(1.0f);
    };
    switch (subPage) {
    case 0:
        show(1, 4);
        subPanelUp->setOpacity(kDimmed);
        subPanelNext->setOpacity(kLive);
        break;
    case 1:
        subPanelUp->setOpacity(kLive);
        subPanelNext->setOpacity(kLive);
        show(5, 8);
        // Eyebrows have eight items: their second page is the last.
        if (category == EyebrowCategory) {
            subPanelUp->setOpacity(kLive);
            subPanelNext->setOpacity(kDimmed);
        }
        break;
    case 2:
        show(9, 10);
        subPanelUp->setOpacity(kLive);
        subPanelNext->setOpacity(kDimmed);
        break;
    default:
        break;
    }
}

// The value goes to whichever category is current, so category must be right before anything sets
// the slider. Categories without a hue global ignore it.
void Makeup_View::valueChanged(stage::Slider* sender) {
    if (category < 1 || category > kCategoryCount) return;
    const CategoryRow& row = kCategories[category];
    if (!row.hue) return;
    float value = sender->getValue();
    hueLayer(row.layer)->setHue(value);
    *row.hue = value;
}

void Makeup_View::hideAllThumbnails() {
    for (int m = 1; m <= kCategoryCount; ++m)
        for (int k = 1; k <= itemCount[static_cast<std::size_t>(m)]; ++k)
            itemThumbs[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)]->setScale(0.0f);
}

void Makeup_View::chooseCategory(int chosen) {
    TouchMethod(kTouchLockTime);
    TapSound();
    TapEffect(categoryButtons[static_cast<std::size_t>(chosen)]);

    // Set before the slider is touched below, since its handler would otherwise write the new
    // value into the previous category's hue.
    category = chosen;
    subPage = 0;
    InstructionVocal();

    for (int i = 1; i <= kCategoryCount; ++i) {
        stage::Sprite* button = categoryButtons[static_cast<std::size_t>(i)];
        // This also ends the tap effect just started on the chosen button, so the wiggle must be
        // started after the loop.
        button->stopAllActions();
        button->setRotation(0.0f);
    }
    categoryButtons[static_cast<std::size_t>(category)]->runAction(categoryWiggle());

    hideAllThumbnails();
    // The slider stays hidden unless the category is hair, or earrings or necklace with an item
    // on.
    hueSlider->setScale(0.0f);
    // Setting the value runs the handler at once, which tints the layer and stores the hue again.
    switch (category) {
    case HairCategory:
        hueSlider->setScale(1.0f);
        if (SetHairColor == 0.0f) {
            hueSlider->setValue(0.0f);
        } else {
            hueSlider->setValue(SetHairColor);
            hueLayer(Hair)->setHue(SetHairColor);
        }
        break;
    case EarringCategory:
    case NecklaceCategory: {
        const CategoryRow& row = kCategories[category];
        if (*row.item != 0) {
            hueSlider->setValue(*row.hue);
            hueLayer(row.layer)->setHue(*row.hue);
            hueSlider->setScale(1.0f);
        } else {
            // With nothing worn, the handler resets this category's stored hue to 0 while the
            // slider stays hidden.
            hueSlider->setValue(0.0f);
        }
        break;
    }
    default:
        break;
    }

    subPanelUp->setOpacity(kDimmed);
    subPanelNext->setOpacity(kLive);
    changeSubpanel();
}

}  // namespace game
