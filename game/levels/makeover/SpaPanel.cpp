// The spa's tool panel: its nodes, the page turn and the reset to rest that every turn begins with.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/makeover/SpaView.h"

namespace game {

using namespace spa;

namespace {

// Scaling works around the anchor, so with this one a tool grows upwards from its foot instead of
// swelling around its middle.
const stage::Vec2 kBottomCentre{0.5f, 0.0f};

// A tool of the panel: standing on its foot, and at scale 0 until its page comes up.
stage::Sprite* addTool(stage::Node* panel, const std::string& file, const DesignPlace& place, bool shown) {
    stage::Sprite* tool = createSprite(panel, file, fitted(place));
    tool->setAnchorPoint(kBottomCentre);
    // A hidden tool keeps its place and stays in the panel at scale 0. Turning a page then needs
    // nothing more than a scale action to bring it up.
    if (!shown) tool->setScale(0.0f);
    return tool;
}

}  // namespace

void SpaView::createPanel() {
    // The layer has to exist before anything else here, since the panel picture, the arrows and
    // the tools become its children. With cascading opacity, fading the layer fades them along
    // with it.
    panelLayer_ = stage::Layer::create();
    panelLayer_->setCascadeOpacityEnabled(true);
    addChild(panelLayer_, kPanelZ);
    // On tall screens the whole panel moves down by I5_Width in one step, so its children need no
    // correction of their own.
    if (isIphone5) panelLayer_->setPositionY(panelLayer_->getPositionY() - static_cast<float>(I5_Width));

    toolPanel_ = createSprite(panelLayer_, kPanel, fitted(kPanelPlace));
    toolPanel_->setTag(kNoTool);
    // Both arrows call the same handler, which tells them apart by tag. An arrow without its tag
    // would fall through to the branch that merely dims it.
    auto arrow = [this](const char* file, int tag) {
        auto* item = stage::MenuItemImage::create(file, file, [this](stage::Ref* sender) { controlNextPrev(sender); });
        item->setTag(tag);
        return item;
    };
    nextArrow_ = arrow(kNextArrow, kNextArrowTag);
    prevArrow_ = arrow(kPrevArrow, kPrevArrowTag);
    prevArrow_->setOpacity(kDimmed);
    pageMenu_ = stage::Menu::create(prevArrow_, nextArrow_);
    pageMenu_->alignItemsHorizontallyWithPadding(kArrowGap);
    pageMenu_->setPosition(fitted(kPageMenuPlace));
    // The menu's tag holds the page number for controlNextPrev. It starts at 0, which is why the
    // previous arrow starts dimmed.
    pageMenu_->setTag(0);
    panelLayer_->addChild(pageMenu_);

    // The steam rises out of sight until the steam is held.
    steamSpray_ = AddParticle(this, kSteamSpray, kParkedPlace, false, false, 0);
    // The steam is a child of the view and not of the panel layer, so this z is measured against
    // the face and the other things on the scene.
    steamSpray_->setLocalZOrder(kSteamSprayZ);
    createPanelTools();
}

void SpaView::createPanelTools() {
    stage::Node* panel = panelLayer_;
    // The four tools made with true, the towel, the shower and the first jar with its brush, are
    // there from the start. Those made with false wait at scale 0 until controlNextPrev grows the
    // tools of their page.
    towel_ = addTool(panel, kTowel, kTowelHome, true);
    // Dimmed means locked: Show_Water_Drops lights the towel up when there is something to wipe.
    towel_->setOpacity(kDimmed);
    shower_ = addTool(panel, kShower, kShowerHome, true);
    // This tag counts the frames of showering with nothing to rinse, so it has to start from 0.
    shower_->setTag(0);
    maskBottle1_[0] = addTool(panel, kMaskJars[0], kMaskJarPlaces[0], true);
    // The tag of the first jar is also where controlNextPrev writes the number of the mask that a
    // page uses.
    maskBottle1_[0]->setTag(0);
    maskBrushes_[0] = addTool(panel, getFormatedString(kBrushFormat, 1), kBrushHomes[0], true);
    maskBrushes_[0]->setTag(kFreshBrush);
    pimpleRemover_ = addTool(panel, kPimpleRemover, kPimpleRemoverHome, false);
    markRemover_ = addTool(panel, kMarkRemover, kMarkRemoverHome, false);
    markRemover_->setOpacity(kDimmed);
    // The first jar and brush were made above, so the loop starts at 1. The brush pictures are
    // numbered from 1: index 1 loads number 2.
    for (std::size_t m = 1; m < maskBottle1_.size(); ++m) {
        maskBottle1_[m] = addTool(panel, kMaskJars[m], kMaskJarPlaces[m], false);
        maskBrushes_[m] = addTool(panel, getFormatedString(kBrushFormat, static_cast<int>(m) + 1), kBrushHomes[m], false);
        maskBrushes_[m]->setTag(kFreshBrush);
    }
    cucumberPlate_ = createSprite(panel, kCucumberPlate, fitted(kCucumberPlateMadeAt));
    cucumberPlate_->setPosition(fitted(kCucumberPlatePlace));
    cucumberPlate_->setAnchorPoint(kBottomCentre);
    cucumberPlate_->setScale(0.0f);
    // The plate is made with createSprite instead of addTool, so its anchor and its zero scale are
    // set by hand to match the other tools.
    cucumberPlate_->setTag(-1);
    leftCucumber_ = addTool(panel, kPanelCucumber, kLeftCucumberHome, false);
    rightCucumber_ = addTool(panel, kPanelCucumber, kRightCucumberHome, false);
    leftCucumber_->setTag(0);
    rightCucumber_->setTag(0);
    darkCircleRemover_ = addTool(panel, kDarkCircleRemover, kDarkCircleRemoverHome, false);
    darkCircleRemover_->setTag(0);
    tweezer_ = addTool(panel, kTweezer, kTweezerHome, false);
    tweezer_->setTag(0);
    steamThumb_ = addTool(panel, kSteamThumb, kSteamThumbHome, false);
    creamJar_ = addTool(panel, kCreamJar, kCreamJarMadeAt, false);
    creamDab_ = addTool(panel, kCreamDab, kCreamDabPlace, false);
    // The hand waits at the parked place at its working scale, so it is brought in by moving it
    // and not by growing it. The page reset parks it again.
    applyHand_ = createSprite(panel, kHand, kParkedPlace, kHandZ);
    applyHand_->setScale(kHandScale);
    blusherBox_ = addTool(panel, kBlusherBox, kBlusherBoxPlace, false);
    blusher_ = addTool(panel, kBlusher, kBlusherHome, false);
    blusher_->setTag(0);
    showerSpray_ = AddParticle(panel, kShowerSpray, stage::Vec2::ZERO, true, false, kShowerSprayZ);
}

void SpaView::createPageDots() {
    for (std::size_t i = 0; i < pageDots_.size(); ++i) {
        // The spacing is added after the first place has been fitted, so it is not scaled with the
        // window. Dot 2, for example, stands two full kDotSpacing to the right of dot 0.
        float along = kDotSpacing * static_cast<float>(i);
        pageDots_[i] = createSprite(panelLayer_, kPageDot, fitted(kFirstDotPlace) + stage::Vec2{along, 0.0f});
        pageHighlights_[i] =
            createSprite(panelLayer_, kPageHighlight, fitted(kFirstHighlightPlace) + stage::Vec2{along, 0.0f});
        pageHighlights_[i]->setVisible(i == 0);
    }
}

stage::Sprite* SpaView::panelTool(PanelTool tool) const {
    // The jar and the brush depend on the mask in use at the time of the call, so a page's mask
    // has to be set before its tools are looked up. A value outside the enum gives nullptr, which
    // controlNextPrev does not test for.
    switch (tool) {
    case PanelTool::MaskJar: return maskBottle1_[static_cast<std::size_t>(mask())];
    case PanelTool::MaskBrush: return maskBrushes_[static_cast<std::size_t>(mask())];
    case PanelTool::Towel: return towel_;
    case PanelTool::Shower: return shower_;
    case PanelTool::PimpleRemover: return pimpleRemover_;
    case PanelTool::MarkRemover: return markRemover_;
    case PanelTool::CucumberPlate: return cucumberPlate_;
    case PanelTool::LeftCucumber: return leftCucumber_;
    case PanelTool::RightCucumber: return rightCucumber_;
    case PanelTool::DarkCircleRemover: return darkCircleRemover_;
    case PanelTool::Tweezer: return tweezer_;
    case PanelTool::SteamThumb: return steamThumb_;
    case PanelTool::CreamJar: return creamJar_;
    case PanelTool::BlusherBox: return blusherBox_;
    case PanelTool::Blusher: return blusher_;
    case PanelTool::CreamDab: return creamDab_;
    }
    return nullptr;
}

void SpaView::controlNextPrev(stage::Ref* item) {
    auto* arrow = static_cast<stage::MenuItemImage*>(item);
    // Still pressed in from the last tap.
    if (arrow->getNumberOfRunningActions() > 0) return;
    // The tag can stand one step past either end as well as on a real page. Those marks are stored
    // while the old page stays up, so p must not be used as an index until they have been ruled
    // out.
    int p = pageMenu_->getTag();
    if (arrow->getTag() == kNextArrowTag && p <= kAfterLastPage - 1) {
        // From the mark before the first page, page 0 already shows.
        p = p == kBeforeFirstPage ? p + 2 : p + 1;
        // The mark is stored even when the method returns right after it. The last page is then
        // still showing, and a later tap on previous has to know that.
        pageMenu_->setTag(p);
        if (p == kAfterLastPage) {
            nextArrow_->setOpacity(kDimmed);
            return;
        }
    } else if (arrow->getTag() == kPrevArrowTag && p >= 0) {
        // From the mark after the last page, one step back would land on the page already showing,
        // so it goes back two. From page 0 it stores -1, dims the arrow and leaves page 0 up.
        p = p == kAfterLastPage ? p - 2 : p - 1;
        pageMenu_->setTag(p);
        if (p < 0) {
            prevArrow_->setOpacity(kDimmed);
            return;
        }
    } else {
        // There is nowhere further to go in this direction, so the tap just dims the arrow,
        // without a sound or a page turn.
        arrow->setOpacity(kDimmed);
        return;
    }

    TapButtonSound();
    playSFX(kPageTurnSound);
    float scale = arrow->getScale();
    // ScaleBy multiplies: an arrow at scale 1 goes to 0.9 and then back to 1. While this runs, the
    // test at the top ignores further taps on the same arrow.
    arrow->runAction(stage::Sequence::create(stage::ScaleBy::create(kArrowPressTime, scale - 0.1f),
                                             stage::ScaleTo::create(kArrowPressTime, scale)));
    nextArrow_->setOpacity(255);
    prevArrow_->setOpacity(255);
    // The reset comes before the new tools grow, because it puts the tools to scale 0 and stops
    // the actions of some of them. Afterwards it would undo the page just brought up.
    scaleAllPanelItems();
    for (stage::Sprite* highlight : pageHighlights_) highlight->setVisible(false);
    // Both marks past the ends have returned by now, so p is a real page and fits the highlights
    // and the page table.
    pageHighlights_[static_cast<std::size_t>(p)]->setVisible(true);

    const PageRow& row = kPages[static_cast<std::size_t>(p)];
    if (p == 0) prevArrow_->setOpacity(kDimmed);
    if (p == kPageCount - 1) nextArrow_->setOpacity(kDimmed);
    if (row.rearmCells) Show_faceDummy();
    // A negative mask in the row means that the page has none of its own, and the number already
    // stored stays. This must come before the loop, which looks up the jar and the brush by the
    // mask in use.
    if (row.mask >= 0) maskBottle1_[0]->setTag(row.mask);
    // The tools of the row grow from scale 0 to avg(), while those of the page just left stay at 0
    // after the reset.
    for (int i = 0; i < row.toolCount; ++i)
        panelTool(row.tools[static_cast<std::size_t>(i)])->runAction(stage::ScaleTo::create(kGrowTime, avg()));
    setTool(kNoTool);
}

void SpaView::scaleAllPanelItems() {
    park(applyHand_);
    leftCucumber_->setTag(0);
    rightCucumber_->setTag(0);
    // Foam and water do not carry over to another page. With lastPaintTool_ cleared as well, the
    // shower finds nothing to rinse there.
    Hide_Bubble();
    Hide_Water_Drops();
    lastPaintTool_ = kNoTool;
    for (stage::Sprite* layer : {greenMask_, blueMask_, whiteMask_, creamLayer_}) layer->setOpacity(0);
    // Work on the dark circles may have left the other canvas active, so strokes and face copies
    // are pointed back at the mask canvas.
    activeTexture_ = maskTexture_;
    // A face copy left half erased would hide what happens to the face later.
    maskTexture_->clear(0, 0, 0, 0);
    maskBrushes_[static_cast<std::size_t>(mask())]->setTag(kFreshBrush);
    setTool(kNoTool);
    maskBrushes_[0]->setTag(kFreshBrush);
    leftEyeCucumber_->setOpacity(0);
    rightEyeCucumber_->setOpacity(0);
    // The jar can be away from its place and tilted in the middle of a pour, and setting its scale
    // to 0 further down would not correct that.
    putCreamJarBack();
    for (stage::Sprite* tool : {steamThumb_, creamDab_}) {
        // A running action could go on changing the scale after it is set, so these two are
        // stopped before they are hidden.
        tool->stopAllActions();
        tool->setScale(0.0f);
    }
    for (stage::Sprite* tool : {towel_, shower_, maskBottle1_[0], maskBrushes_[0], maskBottle1_[1], maskBrushes_[1],
                                maskBottle1_[2], maskBrushes_[2], pimpleRemover_, markRemover_, darkCircleRemover_,
                                tweezer_, creamJar_, blusherBox_, blusher_, cucumberPlate_, leftCucumber_,
                                rightCucumber_})
        tool->setScale(0.0f);
    // Scale 0 hides a slice but leaves it where it was dropped, so both go home for the next time
    // their page comes up. Clearing the two flags keeps a later shower from washing off slices
    // that are no longer on her eyes.
    leftCucumber_->setPosition(fitted(kLeftCucumberHome));
    rightCucumber_->setPosition(fitted(kRightCucumberHome));
    leftCucumber_->setTag(0);
    rightCucumber_->setTag(0);
    leftCucumberOn_ = false;
    rightCucumberOn_ = false;
    openEye();
}

void SpaView::putCreamJarBack() {
    // An unfinished action would move or turn the jar again after the values below are set. The
    // position refers to the anchor, so the anchor has to be back at the foot for the jar to stand
    // properly at its home.
    creamJar_->stopAllActions();
    creamJar_->setAnchorPoint(kBottomCentre);
    creamJar_->setRotation(0.0f);
    creamJar_->setPosition(fitted(kCreamJarHome));
}

}  // namespace game
