// The make-up scene's touches: a tap is routed to the done button, the scene arrows, the page
// arrows, the sub-panel arrows, the category buttons, the thumbnails and the panel toggle, in that
// order; a drag moves the eyes. The pause button is the kit's.
#include "engine/action/Actions.h"
#include "engine/action/Ease.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/LevelRegistry.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/kit/ZorderLocal.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/levels/makeover/MakeupItems.h"
#include "game/levels/makeover/Makeup_View.h"

namespace game {

using namespace makeover;

namespace {

// The touch, in the layer's space, seen from the node's parent: the panel's buttons are hit where
// they are drawn, also while the panel is down.
stage::Vec2 inParentOf(const stage::Node* layer, const stage::Node* node, const stage::Vec2& point) {
    return node->getParent()->convertToNodeSpace(layer->convertToWorldSpace(point));
}

stage::FiniteTimeAction* pressOf(float time, float scale) {
    return stage::Sequence::create(stage::ScaleTo::create(time, scale), stage::ScaleTo::create(time, 1.0f));
}

}  // namespace

// The first touch ends the reminders for good, whatever it lands on.
void Makeup_View::everyTouchBegan() {
    endReminders();
}

bool Makeup_View::pauseCheck() { return makeupBg->getNumberOfRunningActions() == 0; }

bool Makeup_View::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (makeupBg->getNumberOfRunningActions() > 0) return true;
    if (doneButton->isVisible() && boxContains(doneButton, touchPoint_)) {
        finish();
        return false;
    }
    if (boxContains(prevSceneArrow, touchPoint_) && prevSceneArrow->getOpacity() == kLive)
        return pressSceneArrow(prevSceneArrow, true);
    if (boxContains(nextSceneArrow, touchPoint_) && nextSceneArrow->getOpacity() == kLive)
        return pressSceneArrow(nextSceneArrow, false);

    // A page arrow or the sub-panel's up arrow lets the same touch go on to the buttons and the
    // thumbnails; the sub-panel's next arrow does not.
    if (!turnMainPage()) {
        if (boxContains(subPanelUp, inParentOf(this, subPanelUp, touchPoint_)) && subPanelUp->getOpacity() == kLive) {
            TapSound();
            TapEffect(subPanelUp);
            hideAllThumbnails();
            --subPage;
            changeSubpanel();
        } else if (boxContains(subPanelNext, inParentOf(this, subPanelNext, touchPoint_)) &&
                   subPanelNext->getOpacity() == kLive) {
            TapSound();
            TapEffect(subPanelNext);
            hideAllThumbnails();
            ++subPage;
            changeSubpanel();
            return true;
        }
    }

    for (int i = 1; i <= kCategoryCount; ++i) {
        stage::Sprite* button = categoryButtons[static_cast<std::size_t>(i)];
        if (boxContains(button, inParentOf(this, button, touchPoint_)) && button->getNumberOfRunningActions() == 0)
            chooseCategory(i);
    }
    tapThumbnails();
    togglePanel();
    return true;
}

bool Makeup_View::turnMainPage() {
    stage::Sprite* arrow = nullptr;
    if (boxContains(pagePrev, inParentOf(this, pagePrev, touchPoint_)) && pagePrev->getOpacity() == kLive) {
        arrow = pagePrev;
        --panelPage;
    } else if (boxContains(pageNext, inParentOf(this, pageNext, touchPoint_)) && pageNext->getOpacity() == kLive) {
        arrow = pageNext;
        ++panelPage;
    } else {
        return false;
    }
    TapSound();
    TouchMethod(kTouchLockTime);
    ScaleInOutEffectOnce(arrow);
    ChangePanel();
    return true;
}

// No busy or visibility test: a thumbnail at scale 0 has an empty box.
void Makeup_View::tapThumbnails() {
    std::size_t c = static_cast<std::size_t>(category);
    if (category < 1 || category > kCategoryCount) return;
    for (int k = 1; k <= itemCount[c]; ++k) {
        stage::Sprite* thumb = itemThumbs[c][static_cast<std::size_t>(k)];
        if (!boxContains(thumb, inParentOf(this, thumb, touchPoint_))) continue;
        TapButtonSound();
        chosenItem = k;
        TapEffect(thumb);
        applyItemOnCharacter();
    }
}

// The toggle stays where it is; the panel slides down out of the way and back up.
void Makeup_View::togglePanel() {
    if (!boxContains(panelToggle, touchPoint_) || pageNext->getNumberOfRunningActions() > 0) return;
    if (panelToggle->getOpacity() == kLive) {
        TapSound();
        panelToggle->setOpacity(kDimmed);
        panelLayer->runAction(stage::MoveTo::create(kPanelSlideTime, panelLayer->getPosition() - stage::Vec2{0.0f, kPanelDrop}));
    } else if (panelToggle->getOpacity() == kDimmed) {
        TapSound();
        panelToggle->setOpacity(kLive);
        panelLayer->runAction(stage::MoveTo::create(kPanelSlideTime, stage::Vec2::ZERO));
    }
}

void Makeup_View::finish() {
    makeupBg->runAction(stage::DelayTime::create(kDoneBusyTime));
    TapSound();
    doneButton->runAction(pressOf(kPressTime, kPressScale));
    showLevelComplete();
}

bool Makeup_View::pressSceneArrow(stage::Sprite* arrow, bool toSpa) {
    makeupBg->runAction(stage::DelayTime::create(kSceneArrowBusyTime));
    TapSound();
    arrow->runAction(stage::Sequence::create(pressOf(kPressTime, kPressScale), stage::CallFunc::create([toSpa] {
        stage::Audio::instance().stopAllEffects();
        stage::Scene* next = toSpa ? LevelRegistry::instance().makeFirstScene(kSpaLevel) : Makeup_View::createScene();
        if (next)
            stage::Director::getInstance()->replaceScene(
                TransitionRoundFade::create(toSpa ? kSpaTransitionTime : kSelfTransitionTime, next));
    })));
    return true;
}

void Makeup_View::onTouchesMoved(stage::Touch*, stage::Event*) { DoEyeRotation(); }

void Makeup_View::onTouchesEnded(stage::Touch*, stage::Event*) { StopEyeRotation(); }

void Makeup_View::DoEyeRotation() {
    faceSprite(Eyeball)->setPosition(eyeballRest + (touchPoint_ - fittedPoint(kEyeCentre)) * kEyeFollowFactor);
}

void Makeup_View::StopEyeRotation() { faceSprite(Eyeball)->setPosition(eyeballRest); }

void Makeup_View::Touch_End_MovingSprite(stage::Sprite* sprite, const stage::Vec2& position) {
    TouchMethod(kTouchLockTime);
    sprite->runAction(stage::Sequence::create(stage::EaseBackOut::create(stage::MoveTo::create(0.45f, position)),
                                              ZorderLocal::create(1)));
}

void Makeup_View::LevelScreenReplace() {
    stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(kRestartTransitionTime, Makeup_View::createScene()));
}

}  // namespace game
