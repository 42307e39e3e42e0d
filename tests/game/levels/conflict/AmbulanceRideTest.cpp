// The ambulance ride: the engine loops from the start; 5 s in, the stretcher scene is made (its
// arrival line starts), takes over at the start of the next frame, and the engine stops after that
// line; the map strip covers the window all along its scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ChainFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ExitPopUp1.h"
#include "game/levels/conflict/AmbulanceRideScript.h"
#include "game/levels/conflict/AmbulanceView2.h"
#include "game/levels/conflict/AmbulanceView3.h"

namespace game::test {
namespace {

constexpr const char* kEngine = "ambulance entry.mp3";
constexpr const char* kArrival = "Ambulance has arrived.mp3";

class AmbulanceRideTest : public ChainFixture {
protected:
    // The position in the audio log of the first call that matches, or -1.
    long callIndex(stage::AudioCall::Op op, const std::string& file, unsigned id = 0) const {
        const std::vector<stage::AudioCall>& calls = audio().calls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == op && (file.empty() || calls[i].file == file) && (id == 0 || calls[i].id == id))
                return static_cast<long>(i);
        return -1;
    }
    unsigned engineId() const { return plays(kEngine).empty() ? 0 : plays(kEngine).front().id; }
    // Frame by frame until the engine is stopped; the frame it was stopped in.
    int waitForTheHandOver(float limit) {
        EXPECT_GE(waitFor([&] { return stopped(engineId()); }, limit), 0.0f);
        return now();
    }
};

TEST_F(AmbulanceRideTest, TheStretcherSceneTakesOverNextFrameAndTheEngineStopsAfterItsArrivalLine) {
    AmbulanceView2* ride = bootChainScene<AmbulanceView2>();
    step();
    ASSERT_NE(engineId(), 0u);
    const stage::AudioCall& engine = audio().calls()[callIndex(stage::AudioCall::Op::PlayEffect, kEngine)];
    EXPECT_TRUE(engine.loop);

    int handOver = waitForTheHandOver(6.0f);
    EXPECT_NEAR(secondsAt(handOver), 5.0f, 1.5f / 60.0f);
    // Made in this frame, shown in the next, directly.
    EXPECT_EQ(level<AmbulanceView2>(), ride);
    EXPECT_EQ(timesPlayed(kArrival), 1);
    long arrival = callIndex(stage::AudioCall::Op::PlayEffect, kArrival);
    long stop = callIndex(stage::AudioCall::Op::StopEffect, "", engineId());
    EXPECT_LT(arrival, stop);
    step();
    EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(runningScene()), nullptr);
    EXPECT_NE(level<AmbulanceView3>(), nullptr);
    // Nothing else of the ride's sounds is stopped, and its engine is stopped once.
    int engineStops = 0;
    for (const stage::AudioCall& call : audio().calls())
        if (call.op == stage::AudioCall::Op::StopEffect && call.id == engineId()) ++engineStops;
    EXPECT_EQ(engineStops, 1);
}

TEST_F(AmbulanceRideTest, APausedRideHoldsTheHandOverWhileTheEngineGoesOn) {
    bootChainScene<AmbulanceView2>();
    runToTime(2.0f);
    tapBox(pauseButton());
    advance(3.0f);
    ExitPopUp1* pause = layerChild<ExitPopUp1>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(stopped(engineId()));
    tapBox(pause->getNoButton());
    int handOver = waitForTheHandOver(6.0f);
    // The ride runs on through the pause button's press (0.4 s) and stands from there until No's press
    // is over (2.6 s + 0.4 s): 2.6 s were left.
    EXPECT_NEAR(secondsAt(handOver), 2.0f + 0.4f + 3.0f + 2.6f, 0.1f);
}

TEST_F(AmbulanceRideTest, TheMapStripCoversTheWindowAllAlongItsScroll) {
    bootChainScene<AmbulanceView2>();
    std::vector<stage::Node*> pieces;
    for (stage::Node* node : findAllByFile(ambulance_ride::kNarrowMap)) pieces.push_back(node);
    for (stage::Node* node : findAllByFile(ambulance_ride::kWideMap)) pieces.push_back(node);
    ASSERT_EQ(pieces.size(), 5u);
    std::sort(pieces.begin(), pieces.end(), [](stage::Node* a, stage::Node* b) { return a->getPositionX() < b->getPositionX(); });
    float narrow = pieces[0]->getContentSize().width;
    float wide = pieces[2]->getContentSize().width;
    std::vector<float> x;
    for (stage::Node* piece : pieces) x.push_back(piece->getPositionX());
    EXPECT_EQ(x, (std::vector<float>{0.0f, narrow, 1536.0f, 2.0f * wide, std::trunc(3.0f * wide)}));
    // Each piece meets the next, from the window's left edge to past its right edge at the end.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        EXPECT_GE(pieces[i]->getBoundingBox().getMaxX(), pieces[i + 1]->getBoundingBox().getMinX()) << i;
    EXPECT_GE(pieces.back()->getBoundingBox().getMaxX() - 2628.6f, 768.0f);
}

}  // namespace
}  // namespace game::test
