/*
 * Builds the rules panel with its OK button and removes the whole popup a moment after OK is
 * tapped; the panel has to exist before the rules text, which hangs from it, while the button is a
 * child of the popup itself.
 */
#include "game/levels/classroom/PT_hint.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/kit/Helpers.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game {

using namespace plane;

stage::Scene* PT_hint::createScene() { return createSceneOf<PT_hint>(); }

void PT_hint::createContent() {
    createPanel();
    rulesLabel_ = stage::Label::createWithSystemFont(kRulesText, kRulesFont, kRulesTextSize,
                                                     stage::Size{kRulesBoxWidth, kRulesBoxHeight});
    rulesLabel_->setAnchorPoint({0.0f, 1.0f});
    rulesLabel_->setTextColor(stage::Color4B{0, 0, 0, 255});
    rulesLabel_->setPosition(kRulesTextPlace.x, kRulesTextPlace.y);
    panel_->addChild(rulesLabel_);
    okButton_ = createSprite(this, kOkButton, fitted(kPopupButtonPlace));
}

bool PT_hint::onTouchesBegan(stage::Touch*, stage::Event*) {
    // While the press animation runs, another tap does nothing: no second sound, no restarted
    // animation and no further removal queued.
    if (!okButton_->getBoundingBox().containsPoint(touchPoint_) || okButton_->getNumberOfRunningActions() > 0)
        return true;
    TapSound();
    okButton_->runAction(stage::Sequence::create(stage::ScaleTo::create(kOkPressStep, kOkPressGrow),
                                                 stage::ScaleTo::create(kOkPressStep, kOkPressShrink),
                                                 stage::ScaleTo::create(kOkPressStep, 1.0f)));
    // The popup runs this sequence, not the button, because RemoveSelf takes away the node that
    // runs it.
    runAction(stage::Sequence::create(stage::DelayTime::create(kRulesGoAfter), stage::RemoveSelf::create()));
    return true;
}

}  // namespace game
