/*
 * Plays a timed monologue over a host scene and then removes itself. A host calls buildOver, which
 * raises a flag; createContent builds the girl, the bubble and the skip button, and the flag
 * decides which script startScript runs. From there two independent actions carry it: the script's
 * beats on the bubble, which call sayThought line by line, and a timer on the overlay that removes
 * it. A tap on the skip button cuts this short, stopping the current voice and removing the
 * overlay after the button's press.
 */
#include "game/levels/makeover/Makeup_think.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/makeover/MakeoverFlags.h"
#include "game/levels/makeover/MakeupThinkScript.h"

namespace game {

using namespace makeover;

Makeup_think* Makeup_think::buildOver(stage::Node* host, bool& flag) {
    // createContent reads the flag while the overlay is being created, so it has to be up before
    // that call.
    flag = true;
    Makeup_think* overlay = stage::createAutoreleased<Makeup_think>();
    if (overlay) host->addChild(overlay, kModalZ, kModalTag);
    return overlay;
}

void Makeup_think::createContent() {
    thinkBackdrop = stage::Sprite::create(kThinkBackdrop);
    thinkBackdrop->setPosition(windowCentre());
    addChild(thinkBackdrop, 0);

    thinkGirl = createSkeletonAnimation(this, kThinkGirlJson, kThinkGirlAtlas, 1.0f, fitted(kThinkGirlPlace), 0);
    thinkGirl->setAnimation(kThinkTrack, kIdleAnimation, true);
    ShowSlot(thinkGirl, kShownSlot);
    for (const char* slot : kHiddenSlots) HideSlot(thinkGirl, slot);

    ThoughtStyle style;
    style.font = kThinkFont;
    style.systemFont = true;
    style.size = kThinkTextSize;
    style.box = {kThinkTextWidth, kThinkTextHeight};
    style.place = fitted(kThinkTextPlace);
    style.alignment = stage::TextHAlignment::CENTER;
    ThinkBubble bubble = ThinkBubble::add(this, kThinkBubble, fitted(kBubblePlace), 0, "", style);
    thinkBubble = bubble.bubble;
    thinkBubble->setAnchorPoint({0.0f, 0.0f});
    thinkBubble->setScale(isIphone5 ? kTallBubbleScale : kBubbleScale);
    // The bubble starts hidden, and when no script is started nothing here shows it.
    thinkBubble->setVisible(false);
    thinkText = bubble.text;
    thinkText->setVerticalAlignment(stage::TextVAlignment::CENTER);

    skipButton = stage::Sprite::create(kSkipButton);
    skipButton->setPosition(fitted(kSkipPlace));
    addChild(skipButton, kSkipZ);

    // Only the monologue started is cleared; with neither flag up the girl stands until Skip.
    if (isMakeup) {
        startScript(kMakeupScript);
        isMakeup = false;
    } else if (isSpa) {
        startScript(kSpaScript);
        isSpa = false;
    }
}

void Makeup_think::startScript(const ThinkScript& script) {
    BeatCast cast;
    cast.nodes = {thinkGirl, thinkBubble};
    // Each callback holds its own copy of the line, and the calls keep the order of script.lines.
    for (const ThinkLine& line : script.lines)
        cast.calls.push_back([this, line] { sayThought(line.voice, line.text); });
    thinkBubble->runAction(beatSequence(script.beats, cast));
    // The removal time comes from the script and is not worked out from the beats, so a change to
    // the length of the beats needs a matching removeAt.
    runAction(stage::Sequence::create(stage::DelayTime::create(script.removeAt), stage::RemoveSelf::create()));
}

void Makeup_think::sayThought(const char* voice, const char* text) {
    thinkVoiceId = stage::Audio::instance().playEffect(voice);
    thinkText->setString(text);
}

bool Makeup_think::onTouchesBegan(stage::Touch*, stage::Event*) {
    // While the press animation runs the button has an action, so a second tap cannot start
    // another skip.
    if (boxContains(skipButton, touchPoint_) && skipButton->getNumberOfRunningActions() == 0) skip();
    return true;
}

void Makeup_think::skip() {
    DisableTouch();
    TapSound();
    stage::Audio::instance().stopEffect(thinkVoiceId);
    // The overlay goes only after the shrink and the return, that is after twice kSkipPressTime.
    skipButton->runAction(stage::Sequence::create(stage::ScaleTo::create(kSkipPressTime, kSkipPressScale),
                                                  stage::ScaleTo::create(kSkipPressTime, 1.0f),
                                                  stage::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}

}  // namespace game
