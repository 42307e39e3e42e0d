#include "game/kit/StartHint.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/ScreenFit.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/Parking.h"

namespace game {

namespace {

constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr const char* kText = "Tap anywhere\non the screen\nto continue.";
constexpr float kTextSize = 60.0f;
constexpr DesignPlace kPanelPlace{384.0f, 512.0f};
constexpr DesignPlace kHandPlace{384.0f, 300.0f};
constexpr DesignPlace kTextPlace{384.0f, 800.0f};
constexpr float kHandShowsAfter = 1.0f;

}  // namespace

StartHint StartHint::add(stage::Node* parent, int z) {
    StartHint made;
    made.layer = stage::Layer::create();
    parent->addChild(made.layer, z);

    made.panel = stage::Sprite::create(kPanel);
    made.panel->setPosition(fitted(kPanelPlace));
    made.layer->addChild(made.panel);

    float mean = avg();
    made.hand = stage::Sprite::create(kHand);
    made.hand->setPosition(fitted(kHandPlace));
    made.hand->setAnchorPoint({0.0f, 1.0f});
    made.hand->setVisible(false);
    made.layer->addChild(made.hand, 1);
    auto* pulse = stage::Sequence::create(stage::ScaleTo::create(0.3f, mean * 0.8f), stage::DelayTime::create(0.1f),
                                          stage::ScaleTo::create(0.3f, mean), stage::DelayTime::create(0.3f));
    made.hand->runAction(stage::Sequence::create(stage::DelayTime::create(kHandShowsAfter), stage::Show::create(),
                                                 stage::Repeat::create(pulse, stage::kRepeatForever)));

    made.text = stage::Label::createWithSystemFont(kText, kFont, kTextSize, stage::Size::ZERO,
                                                   stage::TextHAlignment::CENTER);
    made.text->setPosition(fitted(kTextPlace));
    made.layer->addChild(made.text, 1);
    return made;
}

void StartHint::hide() {
    layer->stopAllActions();
    park(layer);
}

}  // namespace game
