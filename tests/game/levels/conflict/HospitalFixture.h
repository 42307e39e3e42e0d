// Level 7 on stage, with what its tests do to it: where the arrival's and the treatment's nodes are
// found, and a finger that picks a tool and holds it over a wound for a number of moves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/IntroScreen.h"
#include "game/levels/conflict/AmbulanceEngine.h"
#include "game/levels/conflict/HospitalArrivalScript.h"
#include "game/levels/conflict/HospitalView.h"
#include "game/levels/conflict/Hospital_view.h"
#include "game/levels/conflict/TreatmentLayout.h"
#include "game/levels/conflict/TreatmentScript.h"
#include "game/levels/conflict/TreatmentTools.h"
#include "harness/LevelFixture.h"

namespace game::test {

// What level 7 says and sounds, in order, from the arrival to the level-complete popup, which stops
// every effect and cheers as it is made. Tool sounds and the pick voices (said at random) are left
// out.
inline std::vector<std::string> hospitalStory() {
    std::vector<std::string> lines = {kAmbulanceEngineSound, arrival::kDoorSound, arrival::kStretcherSound,
                                      treatment::kNarrationVoice};
    for (const treatment::Thought& thought : treatment::kThoughts) lines.push_back(thought.voice);
    for (const Beat& beat : treatment::kClosingTalk)
        if (beat.kind == BeatKind::Say) lines.push_back(beat.name);
    lines.insert(lines.end(), {"particle.mp3", kStopAll, "welldone.mp3"});
    return lines;
}

class HospitalFixture : public LevelFixture {
protected:
    using Tool = treatment::Tool;

    // The arrival.
    stage::Sprite* door() const { return sprite(arrival::kDoorBack); }
    stage::Sprite* ambulance() const { return sprite(arrival::kAmbulanceBody); }
    stage::Node* nurse() const { return findByFile(arrival::kNurseJson); }

    // The treatment.
    stage::Sprite* marker(int wound) const { return nth(treatment::kWoundMarker, wound); }
    stage::Sprite* ring(int n) const { return nth(treatment::kWoundIndicator, n); }
    stage::SkeletonNode* boy() const { return dynamic_cast<stage::SkeletonNode*>(findByFile(treatment::kBoyJson)); }
    stage::SkeletonNode* girl() const { return dynamic_cast<stage::SkeletonNode*>(findByFile(treatment::kGirlJson)); }
    stage::Sprite* lisaBubble() const { return sprite(treatment::kGirlBubble); }
    stage::Sprite* johnBubble() const { return sprite(treatment::kBoyBubble); }
    stage::Sprite* nextArrow() const { return sprite(treatment::kNextButton); }
    stage::Sprite* prevArrow() const { return sprite(treatment::kPrevButton); }
    stage::Node* card() const { return findByTag(treatment::kNarrationTag); }
    // The tool shows its panel picture, its held one, or (the tweezers) the plucking one.
    stage::Sprite* tool(Tool which) const {
        const treatment::ToolSpec& spec = treatment::kTools[static_cast<std::size_t>(which)];
        for (const char* file : {spec.panelPicture, spec.heldPicture})
            if (stage::Sprite* found = sprite(file)) return found;
        return which == treatment::Tweezers ? sprite(treatment::kPluckPicture) : nullptr;
    }
    float alpha(const char* slot) const { return boy()->findSlot(slot)->color.a; }

    // Boots the treatment and waits out the card and Lisa's first thought (8 s + 3 s).
    Hospital_view* bootTreatmentReady() {
        Hospital_view* scene = bootLevel<Hospital_view>();
        advance(treatment::kFirstThoughtAt + treatment::kThoughts[0].hold + 0.1f);
        return scene;
    }

    // A layer point as the finger sees it, through the layer's scale now (zoomed while a tool is held).
    stage::Vec2 onScreen(const stage::Vec2& layerPoint) const {
        return runningLayer()->getNodeToWorldTransform().apply(layerPoint);
    }
    // Where the finger goes for the held tool's hit area to be centred on the wound.
    stage::Vec2 fingerOver(Tool which, int wound) const {
        const treatment::ToolSpec& spec = treatment::kTools[static_cast<std::size_t>(which)];
        stage::Vec2 centre = marker(wound)->getBoundingBox().center();
        return onScreen({centre.x - spec.held.x - spec.hitOffset.x - spec.hitSize.x / 2.0f,
                         centre.y - spec.held.y - spec.hitOffset.y - spec.hitSize.y / 2.0f});
    }
    // The finger down on the tool, one frame.
    void pick(Tool which) {
        finger_ = boxOnScreen(tool(which));
        down(finger_.x, finger_.y);
        step();
    }
    // The finger over the wound, `moves` move events, one a frame; `aim` moves the hit area off the
    // wound's centre.
    void holdOver(Tool which, int wound, int moves, stage::Vec2 aim = {}) {
        for (int i = 0; i < moves; ++i) {
            finger_ = fingerOver(which, wound) + aim;
            move(finger_.x, finger_.y);
            step();
        }
    }
    void letGo() {
        up(finger_.x, finger_.y);
        step();
    }
    // Pick, hold over each wound in turn, let go (a touch the scene stopped hearing ends too, so the
    // next one can begin); then the second's rest.
    void treat(Tool which, std::initializer_list<int> wounds, int movesEach) {
        pick(which);
        for (int wound : wounds) holdOver(which, wound, movesEach);
        letGo();
        advance(treatment::kTouchRest + 0.1f);
    }

    // The treatment up to each tool, as a child does it: each tool over its wounds, enough moves each,
    // then the thoughts they bring waited out.
    void pluckBoth() {
        treat(treatment::Tweezers, {2}, 1);
        advance(2.0f);
        treat(treatment::Tweezers, {1}, 1);
        advance(treatment::kThoughts[1].hold + 1.5f);
    }
    void fillAll() {
        treat(treatment::Ointment, {1, 3, 5, 4}, 5);
        advance(treatment::kThoughts[2].hold);
    }
    void wipeAll() { treat(treatment::Cotton, {1, 3, 5, 4, 6}, 6); }
    void turnToSecondPage() {
        tapBox(nextArrow());
        advance(treatment::kTouchRest + 0.1f);
    }
    void dressHandThenHead() {
        treat(treatment::Bandage, {5, 6}, 1);
        advance(treatment::kThoughts[3].hold);
    }
    // Every tool before the one named.
    void treatUpTo(Tool which) {
        if (which > treatment::Tweezers) pluckBoth();
        if (which > treatment::Ointment) fillAll();
        if (which > treatment::Cotton) wipeAll();
        if (which > treatment::Cotton) turnToSecondPage();
        if (which > treatment::Bandage) dressHandThenHead();
    }

    void expectRings(std::initializer_list<int> shown) const {
        for (int n = 1; n <= treatment::kWoundCount; ++n) {
            bool expected = std::find(shown.begin(), shown.end(), n) != shown.end();
            EXPECT_EQ(ring(n)->isVisible(), expected) << "ring " << n;
        }
    }

    // The scene hears a tap on an empty spot: every touch it hears stops the line it keeps.
    bool hearsATap() {
        auto stops = [this] {
            std::size_t count = 0;
            for (const stage::AudioCall& call : audio().calls()) count += call.op == stage::AudioCall::Op::StopEffect;
            return count;
        };
        std::size_t before = stops();
        tap(384.0f, 950.0f);
        return stops() > before;
    }

private:
    stage::Sprite* sprite(const std::string& file) const { return dynamic_cast<stage::Sprite*>(findByFile(file)); }
    // In drawing order; the markers and the rings all stand at z 0 in their numbers' order.
    stage::Sprite* nth(const std::string& file, int n) const {
        std::vector<stage::Node*> found = findAllByFile(file);
        return n >= 1 && n <= static_cast<int>(found.size()) ? dynamic_cast<stage::Sprite*>(found[n - 1]) : nullptr;
    }

    stage::Vec2 finger_;
};

}  // namespace game::test
