// The introduction dialogue on stage with the stand-in pack, on a portrait window with the tall
// layout the game always takes; where its nodes are found, and helpers that play it the way a child
// does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/Parking.h"
#include "game/levels/morning/IntroView.h"
#include "harness/LevelFixture.h"

namespace game::test {

class IntroTest : public LevelFixture {
protected:
    // Somewhere in the sky: no button there.
    static constexpr stage::Vec2 kAnywhere{384.0f, 700.0f};
    // The first touch, 1 s to the opening line, 6 s, 1 s.
    static constexpr float kHintToFirstStep = 8.0f;

    IntroView* bootIntro() {
        boot(IntroView::createScene());
        step();
        return intro();
    }
    IntroView* intro() const { return level<IntroView>(); }

    stage::SkeletonNode* character(int index) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(intro::kCharacters[index].json));
    }
    stage::SkeletonNode* handshake() const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(intro::kHandshakeJson));
    }
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }
    stage::Node* nextButton() const { return findByFile(intro::kNextButton); }
    // The bubble shows one thought's picture or the other's.
    stage::Sprite* thinkBubble() const {
        for (const intro::IntroThought& thought : intro::kIntroThoughts)
            if (auto* bubble = dynamic_cast<stage::Sprite*>(findByFile(thought.picture))) return bubble;
        return nullptr;
    }
    stage::Label* thinkText() const { return findFirst<stage::Label>(thinkBubble()); }
    stage::Node* startHint() const { return findByFile(intro::kStartHintPanel)->getParent(); }
    bool startHintShown() const { return startHint()->getPosition() != kParkedPlace; }

    void tapAnywhere() { tap(kAnywhere); }

    float waitForStep(int number, float limit = 10.0f) {
        return waitFor([&] { return intro() && intro()->getStep() == number; }, limit);
    }
    bool nextReady() const { return nextButton()->getScaleX() == 1.0f; }

    // From a fresh scene: the touch that takes the start hint away, on to the start of step 1.
    void startDialogue() {
        tapAnywhere();
        ASSERT_GT(waitForStep(1, kHintToFirstStep + 1.0f), 0.0f);
    }

    // Plays on as a child does, tapping anywhere once Next is ready, until the step has begun.
    void playTo(int number) {
        while (intro()->getStep() < number) {
            int now = intro()->getStep();
            ASSERT_GT(waitFor([&] { return nextReady(); }, 10.0f), -1.0f) << "step " << now;
            tapAnywhere();
            ASSERT_GT(waitForStep(now + 1, 1.0f), -1.0f) << "step " << now + 1;
        }
    }
};

// The lines in the order the dialogue speaks them, from the start hint to the level-complete popup,
// which stops them all as it comes.
inline const std::vector<std::string>& dialogueSounds() {
    static const std::vector<std::string> sounds = {
        "tap anywhere on the screen to continue.mp3",
        "Hey an interesting conversation is going on.mp3",
        "Hello guys I am Lisa.mp3",
        "Hi I am Jack I just.mp3",
        "Hey I am Ellena.mp3",
        "Ellena nice name.mp3",
        "Thanks Jack.mp3",
        "I am John.mp3",
        "hi.mp3",
        "I am Robin.mp3",
        "hi.mp3",
        "Our college is amazing.mp3",
        "Yeah it is highly esteemed.mp3",
        "I am sure just like this first day.mp3",
        "It would be an adventures.mp3",
        "Lisa is so pretty I wanna be.mp3",
        "Wow Johns outfit is awesome.mp3",
        "I hope faculties are not.mp3",
        "Hey when is the.mp3",
        "No clue May be in the.mp3",
        "I think its time for our class.mp3",
        "It was amazing meeting.mp3",
        "Yeah I dont want to be late.mp3",
        "catch you guys soon.mp3",
        "Bye Guys.mp3",
        "particle.mp3",
        kStopAll,
        "welldone.mp3",
    };
    return sounds;
}

}  // namespace game::test
