// The emergency call's keypad: only the blinking key answers, the number grows 9, 91, 911, the call
// button takes over from the keys, the clear spot starts over, and the ring leads on to the ride.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChainFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/AmbulanceCallScript.h"
#include "game/levels/conflict/AmbulanceView1.h"
#include "game/levels/conflict/AmbulanceView2.h"

namespace game::test {
namespace {

constexpr const char* kKeySound = "dial number pad.mp3";
constexpr const char* kRing = "phone ring.mp3";
// What a test taps: a key by its text, the call button, or the clear spot.
constexpr const char* kCall = "call";
constexpr const char* kClear = "clear";

class AmbulanceCallTest : public ChainFixture {
protected:
    AmbulanceView1* call() const { return level<AmbulanceView1>(); }
    stage::Node* phone() const { return findByFile(ambulance_call::kPhoneBody); }
    stage::Node* callButton() const { return findByFile(ambulance_call::kCallButton); }
    stage::Node* key(const std::string& name) const { return findByName(name, phone()); }
    stage::Label* display() const { return findFirst<stage::Label>(phone()); }

    void press(const std::string& what) {
        if (what == kClear) {
            // The middle of the clear spot, a square of the layer at (499, 649); the layer is squashed
            // to 0.8 about its centre on the tall screen.
            stage::Vec2 spot = call()->convertToWorldSpace({509.0f, 659.0f});
            tap(spot);
        } else {
            tapBox(what == kCall ? callButton() : key(what));
        }
    }
    // The names of the keys that blink, and "call" when the call button does.
    std::set<std::string> blinking() const {
        std::set<std::string> live;
        for (const auto& each : ambulance_call::kKeys)
            if (AmbulanceView1::isBlinking(key(each.name))) live.insert(each.name);
        if (AmbulanceView1::isBlinking(callButton())) live.insert(kCall);
        return live;
    }
};

TEST_F(AmbulanceCallTest, OnlyTheBlinkingKeyAnswersAndTheClearSpotStartsOver) {
    const struct {
        const char* name;
        std::vector<std::string> taps;
        std::string number;
        std::set<std::string> live;
        int keySounds;
    } cases[] = {
        {"nothing tapped", {}, "", {"9"}, 0},
        {"nine, one, one", {"9", "1", "1"}, "911", {kCall}, 3},
        {"keys that do not blink", {"5", "1", "#", "0", "9"}, "9", {"1"}, 1},
        {"a second nine", {"9", "9", "1"}, "91", {"1"}, 2},
        {"the call before 911", {kCall, "9", kCall, "1", kCall}, "91", {"1"}, 2},
        {"clear after 91", {"9", "1", kClear}, "", {"9"}, 2},
        {"clear after 911", {"9", "1", "1", kClear, kCall}, "", {"9"}, 3},
        {"clear, then dial again", {"9", kClear, "9", "1", "1"}, "911", {kCall}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        bootChainScene<AmbulanceView1>();
        advance(1.5f);
        for (const std::string& what : c.taps) {
            press(what);
            advance(0.2f);
        }
        EXPECT_EQ(call()->getDialledNumber(), c.number);
        EXPECT_EQ(display()->getString(), c.number);
        EXPECT_EQ(blinking(), c.live);
        EXPECT_EQ(timesPlayed(kKeySound), c.keySounds);
        EXPECT_EQ(timesPlayed(kRing), 0);
    }
}

TEST_F(AmbulanceCallTest, TheNumberGrowsLeftOfTheDisplaysRightEnd) {
    bootChainScene<AmbulanceView1>();
    advance(1.0f);
    stage::Label* number = display();
    EXPECT_EQ(number->getAnchorPoint(), (stage::Vec2{1.0f, 0.5f}));
    stage::Vec2 rightEnd = number->getPosition();
    float width = 0.0f;
    for (const char* digit : {"9", "1", "1"}) {
        press(digit);
        advance(0.2f);
        EXPECT_GT(number->getContentSize().width, width) << digit;
        width = number->getContentSize().width;
        EXPECT_EQ(number->getPosition(), rightEnd);
        EXPECT_FLOAT_EQ(number->getBoundingBox().getMaxX(), rightEnd.x);
    }
}

TEST_F(AmbulanceCallTest, TheLiveKeyVisiblyTintsAwayAndBack) {
    bootChainScene<AmbulanceView1>();
    stage::Node* nine = key("9");
    EXPECT_EQ(nine->getColor(), stage::Color3B::WHITE);
    runToTime(1.0f);
    EXPECT_NE(nine->getColor(), stage::Color3B::WHITE);
    runToTime(2.0f);
    EXPECT_EQ(nine->getColor(), stage::Color3B::WHITE);
    runToTime(3.0f);
    EXPECT_NE(nine->getColor(), stage::Color3B::WHITE);
    // A key that stops blinking shows its own colour again; a key that never blinked keeps it.
    press("9");
    EXPECT_EQ(nine->getColor(), stage::Color3B::WHITE);
    advance(1.0f);
    EXPECT_NE(key("1")->getColor(), stage::Color3B::WHITE);
    EXPECT_EQ(key("5")->getColor(), stage::Color3B::WHITE);
}

TEST_F(AmbulanceCallTest, TheCallRingsOnItsTapAndTheRideFadesInASecondLater) {
    bootChainScene<AmbulanceView1>();
    // Asked for 0.5 s in, its id kept for the next line.
    ASSERT_TRUE(runUntilPlayed("Call 911.mp3", 1.0f));
    EXPECT_NEAR(secondsAt(frameOf("Call 911.mp3")), 0.5f, 1.5f / 60.0f);
    EXPECT_EQ(TagVocal, plays("Call 911.mp3").front().id);

    advance(1.0f);
    for (const char* digit : {"9", "1", "1"}) {
        press(digit);
        advance(0.2f);
    }
    std::size_t mark = timeline().size();
    int called = now();
    press(kCall);
    EXPECT_EQ(filesPlayed(mark), (std::vector<std::string>{kKeySound, kRing}));
    // Touches are off for good: the call button, still blinking, rings no more.
    EXPECT_TRUE(AmbulanceView1::isBlinking(callButton()));
    advance(0.2f);
    press(kCall);
    EXPECT_EQ(timesPlayed(kRing), 1);

    runTo(called, 0.95f);
    EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(runningScene()), nullptr);
    runTo(called, 1.05f);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(runningScene()), nullptr);
    EXPECT_NE(waitForScene<AmbulanceView2>(1.1f), nullptr);
}

}  // namespace
}  // namespace game::test
