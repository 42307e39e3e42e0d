// The start hint: the card on its own layer at the scene's z, the hand that pulses from a second in
// (shown from the start or only then), and the dismissal that parks it.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/kit/Parking.h"
#include "game/kit/StartHint.h"

namespace game::test {
namespace {

// Builds the hint on the fixture's layer, steps the clock and compares the nodes it hands back
// with the style it was given. The first test reads layout and pulse for two styles, the second
// dismisses a hint with an action still running, and the third follows the spoken line through the
// voice id that it shares with the caller. Checks on time sit shortly before and after the
// one-second mark.
TEST_F(KitTest, TheStartHintStandsOnItsOwnLayerAndItsHandPulsesFromASecondIn) {
    const struct {
        const char* name;
        StartHintStyle style;
    } cases[] = {
        {"the hand shown at once", {.z = 1000, .textSize = 50.0f}},
        {"the hand waiting hidden", {.z = 101, .textSize = 60.0f, .handHiddenAtFirst = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartHint hint = StartHint::add(layer, c.style);
        ASSERT_NE(hint.layer, nullptr);
        EXPECT_EQ(hint.layer->getParent(), layer);
        EXPECT_EQ(hint.layer->getLocalZOrder(), c.style.z);
        EXPECT_EQ(hint.panel->getFileName(), StartHint::kPanel);
        EXPECT_EQ(hint.panel->getPosition(), (stage::Vec2{384.0f, 512.0f}));
        EXPECT_EQ(hint.hand->getFileName(), StartHint::kHand);
        EXPECT_EQ(hint.hand->getAnchorPoint(), (stage::Vec2{0.0f, 1.0f}));
        EXPECT_EQ(hint.text->getString(), "Tap anywhere\non the screen\nto continue.");
        EXPECT_EQ(hint.text->getFontSize(), c.style.textSize);
        EXPECT_EQ(hint.text->getPosition(), (stage::Vec2{384.0f, 800.0f}));

        EXPECT_EQ(hint.hand->isVisible(), !c.style.handHiddenAtFirst);
        advance(0.9f);
        EXPECT_EQ(hint.hand->getScaleX(), 1.0f);
        // Down to 0.8 in 0.3 s from the second on.
        advance(0.4f);
        EXPECT_TRUE(hint.hand->isVisible());
        EXPECT_NEAR(hint.hand->getScaleX(), 0.8f, 0.01f);
        layer->removeAllChildren();
    }
}

TEST_F(KitTest, DismissingTheStartHintStopsItsLayersActionsAndParksIt) {
    StartHint hint = StartHint::add(layer, {});
    // The delay lasts 5 s and no time passes before the check, so a count of zero can only come
    // from the dismissal.
    hint.layer->runAction(stage::DelayTime::create(5.0f));
    hint.dismiss();
    EXPECT_EQ(hint.layer->getPosition(), kParkedPlace);
    EXPECT_EQ(hint.layer->getNumberOfRunningActions(), 0);
}

TEST_F(KitTest, TheStartHintsVoiceComesASecondLaterInThePlaceOfTheIdItIsGiven) {
    unsigned voiceId = 0;
    StartHint::sayVoiceSoon(layer, voiceId);
    // The id changes after the voice was asked for, so stopping this effect a second later means
    // that the caller's variable is read when the voice starts, not when it is requested.
    unsigned earlier = voiceId = stage::Audio::instance().playEffect("common pick.mp3");
    advance(0.9f);
    EXPECT_EQ(lastEffectId(StartHint::kVoice), 0u);
    // This makes 1.1 s in all, just past the second.
    advance(0.2f);
    EXPECT_TRUE(wasStopped(earlier));
    EXPECT_NE(voiceId, earlier);
    EXPECT_EQ(voiceId, lastEffectId(StartHint::kVoice));
}

}  // namespace
}  // namespace game::test
