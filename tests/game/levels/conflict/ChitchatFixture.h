// Level 8 on stage, where its nodes are found, and what its tests do to it: the start hint taken
// away, the narration skipped, Next tapped until it answers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OpeningFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "TrackNames.h"
#include "game/levels/conflict/ChitchatLayout.h"
#include "game/levels/conflict/chitchat_view.h"

namespace game::test {

class ChitchatFixture : public OpeningFixture {
protected:
    static constexpr const char* kTap = "common pick.mp3";
    static constexpr int kTrack = 1;
    // Between the two rooms, where no button is.
    static constexpr stage::Vec2 kAnywhere{384.0f, 800.0f};

    chitchat_view* bootChitchat() {
        chitchat_view* scene = bootLevel<chitchat_view>();
        step();
        return scene;
    }

    stage::SkeletonNode* character(int index) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(chitchat::kCharacters[index].json));
    }
    stage::SkeletonNode* face(int person) const { return character(chitchat::faceOf(person)); }
    stage::Node* bubble(int person) const { return findByFile(chitchat::kBubbles[person].picture); }
    stage::Label* bubbleText(int person) const { return findFirst<stage::Label>(bubble(person)); }
    stage::Node* nextButton() const { return findByFile(chitchat::kNextButton); }
    // The chat line is the one label standing on the scene layer itself.
    stage::Label* messageText() const { return layerChild<stage::Label>(); }
    std::string typed() const { return messageText()->getString(); }

    // What plays on the skeleton's track and what waits behind it, in order.
    static std::vector<std::string> trackOf(const stage::SkeletonNode* skeleton) {
        return trackNames(skeleton, kTrack);
    }
    static std::string playing(const stage::SkeletonNode* skeleton) { return playingOn(skeleton, kTrack); }

    void tapAnywhere() { tap(kAnywhere); }
    // From a fresh scene to the chat, Next answering: the hint taken away, the narration skipped.
    void openChat() {
        tapAnywhere();
        advance(0.2f);
        skipNarration();
        step();
    }
    // Whether a tap on Next now is taken: its tap sound plays. The frame the touch began in, or -1.
    int tapNext() {
        std::size_t mark = timeline().size();
        int began = now();
        tapBox(nextButton());
        return lastPlay(kTap, mark) ? began : -1;
    }
    // Taps Next every frame until one is taken, as an impatient child does; its frame, or -1 past
    // the limit.
    int takeNext(float limit = 10.0f) {
        for (int frames = framesIn(limit); frames > 0; --frames)
            if (int began = tapNext(); began >= 0) return began;
        return -1;
    }
    // Plays the chat on to step `number`, each step as soon as Next answers.
    void playTo(int number) {
        while (steps_ < number) {
            ASSERT_GE(takeNext(), 0) << "step " << steps_ + 1;
            ++steps_;
        }
    }
    int steps_ = 0;
};

// The level's sounds in order, from the start hint to the level-complete popup, which stops them all
// as it comes: the narration listened to, each step's tap and its voices, the replies'. The girl's
// idle sighs come whenever her idle picks say, and are left out.
inline const std::vector<std::string>& chatSounds() {
    static const std::vector<std::string> sounds = [] {
        std::vector<std::string> all = {StartHint::kVoice,
                                         "Lisa and John after a tiring day, having a casual chit.mp3"};
        for (const chitchat::ChatStep& row : chitchat::kChatSteps) {
            all.push_back("common pick.mp3");
            if (row.line.speaker != chitchat::kNobody) all.push_back(row.line.voice);
            for (const chitchat::ChatThought& thought : row.thoughts)
                if (thought.thinker != chitchat::kNobody && thought.voice) all.push_back(thought.voice);
            if (row.reply.speaker != chitchat::kNobody) all.push_back(row.reply.voice);
        }
        all.insert(all.end(), {"particle.mp3", kStopAll, "welldone.mp3"});
        return all;
    }();
    return sounds;
}

inline constexpr const char* kGirlsSigh = "boy__Idle_EB.mp3";

inline std::vector<std::string> withoutSighs(std::vector<std::string> files) {
    files.erase(std::remove(files.begin(), files.end(), kGirlsSigh), files.end());
    return files;
}

}  // namespace game::test
