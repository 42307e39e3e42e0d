// Level 6 on stage, where its nodes are found, and what its tests do to it: the start hint taken
// away, the narration skipped, Next tapped.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpeningFixture.h"
#include "engine/scene/Sprite.h"
#include "TrackNames.h"
#include "game/levels/conflict/TeasingScript.h"
#include "game/levels/conflict/Teasing_view.h"

namespace game::test {

class TeasingFixture : public OpeningFixture {
protected:
    // The lobby's floor, where no button is.
    static constexpr stage::Vec2 kAnywhere{384.0f, 200.0f};

    Teasing_view* bootTeasing() {
        Teasing_view* scene = bootLevel<Teasing_view>();
        step();
        return scene;
    }

    stage::SkeletonNode* character(int index) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(teasing::kCharacters[index].json));
    }
    stage::Node* nextButton() const { return findByFile(teasing::kNextButton); }
    stage::Node* bubble() const { return findByFile(teasing::kBubble); }

    // The name playing on the character's track, "" when none.
    std::string playing(int index) const { return playingOn(character(index), teasing::kTrack); }
    // What plays and what waits behind it, in order.
    std::vector<std::string> trackOf(int index) const { return trackNames(character(index), teasing::kTrack); }

    void tapAnywhere() { tap(kAnywhere); }
    // From a fresh scene to the story, Next waiting: the hint taken away, the narration skipped.
    void openStory() {
        tapAnywhere();
        advance(0.2f);
        skipNarration();
        step();
    }
    // The frame the touch began in.
    int tapNext() {
        int began = now();
        tapBox(nextButton());
        return began;
    }
};

// The level's sounds in order, from the start hint to the level-complete popup, which stops them all
// as it comes: the narration listened to, Next tapped once.
inline const std::vector<std::string>& teasingSounds() {
    static const std::vector<std::string> sounds = {
        StartHint::kVoice,
        "Lisa just finished her class and she is waiting.mp3",
        "common pick.mp3",
        teasing::kFirstBoyLaugh,
        teasing::kSecondBoyLaugh,
        teasing::kSecondBoyLaugh,
        kStopAll,
        "welldone.mp3",
    };
    return sounds;
}

}  // namespace game::test
