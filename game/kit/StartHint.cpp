/*
 * Builds the opening card as one layer with the panel, hand and text as its children, and returns
 * pointers to them. The voice is separate: it waits on a runner the caller names and reports its
 * id through the caller's variable. Dismissing the card moves the whole layer away at once, since
 * the other nodes hang from it.
 */
#include "game/kit/StartHint.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/ScreenFit.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/Parking.h"

namespace game {

namespace {

constexpr const char* kSystemFont = "Arial Rounded MT Bold";
constexpr DesignPlace kPanelPlace{384.0f, 512.0f};
constexpr DesignPlace kHandPlace{384.0f, 300.0f};
constexpr DesignPlace kTextPlace{384.0f, 800.0f};
constexpr float kFirstPulseDelay = 1.0f;
constexpr float kVoiceDelay = 1.0f;

}  // namespace

StartHint StartHint::add(stage::Node* parent, const StartHintStyle& style) {
    StartHint made;
    made.layer = stage::Layer::create();
    parent->addChild(made.layer, style.z);

    made.panel = stage::Sprite::create(kPanel);
    made.panel->setPosition(fitted(kPanelPlace));
    made.layer->addChild(made.panel);

    // The hand shrinks to 0.8 and grows back, pausing between, for the life of the scene.
    float mean = avg();
    made.hand = stage::Sprite::create(kHand);
    made.hand->setPosition(fitted(kHandPlace));
    // The anchor is a corner, so that corner stays at the hand's place while the pulse changes the
    // scale.
    made.hand->setAnchorPoint({0.0f, 1.0f});
    made.hand->setVisible(!style.handHiddenAtFirst);
    made.layer->addChild(made.hand, 1);
    // Show follows the delay so that a hand hidden at first appears as its first pulse begins, one
    // second in; a hand already visible is unaffected.
    made.hand->runAction(stage::Sequence::create(stage::DelayTime::create(kFirstPulseDelay), stage::Show::create(),
                                                 tapPulse(mean, 0.1f, 0.3f)));

    made.text = stage::Label::createWithSystemFont(kText, kSystemFont, style.textSize, stage::Size::ZERO,
                                                   stage::TextHAlignment::CENTER);
    made.text->setPosition(fitted(kTextPlace));
    made.layer->addChild(made.text, 1);
    return made;
}

void StartHint::sayVoiceSoon(stage::Node* runner, unsigned& voiceId) {
    // The callback keeps the variable's address, not its value, so it stops whichever id is stored
    // when the delay ends.
    unsigned* kept = &voiceId;
    runner->runAction(stage::Sequence::create(stage::DelayTime::create(kVoiceDelay), stage::CallFunc::create([kept] {
                                                  stage::Audio& audio = stage::Audio::instance();
                                                  // Must come before the play call, whose result
                                                  // overwrites the old id.
                                                  audio.stopEffect(*kept);
                                                  *kept = audio.playEffect(kVoice);
                                              })));
}

void StartHint::dismiss() {
    // A card that was never added has no layer, and dismissing it does nothing.
    if (!layer) return;
    layer->stopAllActions();
    park(layer);
}

}  // namespace game
