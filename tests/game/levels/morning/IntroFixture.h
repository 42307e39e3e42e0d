// The introduction dialogue on stage with the stand-in pack, on a portrait window with the tall
// layout the game always takes, and helpers that play it the way a child does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Sprite.h"
#include "game/core/LevelRegistry.h"
#include "game/core/ScreenFit.h"
#include "game/levels/morning/IntroView.h"
#include "harness/GameFixture.h"

namespace game::test {

class IntroTest : public GameFixture {
protected:
    // Somewhere in the sky: no button there.
    static constexpr stage::Vec2 kAnywhere{384.0f, 700.0f};
    // The first touch, 1 s to the opening line, 6 s, 1 s.
    static constexpr float kHintToFirstStep = 8.0f;

    void SetUp() override {
        GameFixture::SetUp();
        setDeviceClassGlobals(director().getWinSize());
    }
    void TearDown() override {
        LevelRegistry::instance().clear();
        GameFixture::TearDown();
    }

    IntroView* bootIntro() {
        boot(IntroView::createScene());
        step();
        return intro();
    }
    IntroView* intro() const { return dynamic_cast<IntroView*>(runningLayer()); }

    void tapAnywhere() { tap(kAnywhere); }

    // Steps frame by frame until the condition holds; the seconds it took, or -1 past the limit.
    float waitFor(const std::function<bool()>& condition, float limit) {
        int frames = 0;
        int most = static_cast<int>(limit / kFrame) + 1;
        while (!condition()) {
            if (frames++ >= most) return -1.0f;
            step();
        }
        return static_cast<float>(frames) * kFrame;
    }
    float waitForStep(int number, float limit = 10.0f) {
        return waitFor([&] { return intro() && intro()->getStep() == number; }, limit);
    }
    bool nextReady() const { return intro()->getNextButton()->getScaleX() == 1.0f; }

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

    // The effect files asked for from call number `from` on.
    std::vector<std::string> effectsFrom(std::size_t from) const {
        std::vector<std::string> files;
        const std::vector<stage::AudioCall>& calls = audio().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == stage::AudioCall::Op::PlayEffect) files.push_back(calls[i].file);
        return files;
    }
    // The last play of the file from call number `from` on, or nullptr.
    const stage::AudioCall* lastPlay(const std::string& file, std::size_t from = 0) const {
        const std::vector<stage::AudioCall>& calls = audio().calls();
        for (std::size_t i = calls.size(); i > from; --i)
            if (calls[i - 1].op == stage::AudioCall::Op::PlayEffect && calls[i - 1].file == file) return &calls[i - 1];
        return nullptr;
    }
    // Whether the first play of the file comes straight after stops that include the given id.
    bool stopsBefore(const std::string& file, unsigned stoppedId) const {
        const std::vector<stage::AudioCall>& calls = audio().calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op != stage::AudioCall::Op::PlayEffect || calls[i].file != file) continue;
            for (std::size_t j = i; j > 0 && calls[j - 1].op == stage::AudioCall::Op::StopEffect; --j)
                if (calls[j - 1].id == stoppedId) return true;
            return false;
        }
        return false;
    }
};

// The lines in the order the dialogue speaks them, from the start hint to the level-complete popup.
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
        "welldone.mp3",
    };
    return sounds;
}

}  // namespace game::test
