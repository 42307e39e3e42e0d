// Inside the ambulance: Lisa's comforting line and lips, John's pain, and the level's end 5.95 s in
// with the two frozen under the level-complete popup.
#include <gtest/gtest.h>

#include "ChainFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/LevelScene.h"
#include "game/levels/conflict/AmbulanceInnerScript.h"
#include "game/levels/conflict/AmbulanceInnerView.h"

namespace game::test {
namespace {

class AmbulanceInnerViewTest : public ChainFixture {
protected:
    stage::SkeletonNode* girl() const { return skeleton(ambulance_inner::kGirlJson); }
    stage::SkeletonNode* boy() const { return skeleton(ambulance_inner::kBoyJson); }
    std::vector<std::string> girlTrack() const { return trackNames(girl(), kTrack); }
};

TEST_F(AmbulanceInnerViewTest, LisaComfortsJohnWhileHerLipsMoveAndJohnShowsHisPain) {
    bootChainScene<AmbulanceInnerView>();
    step();
    EXPECT_EQ(filesPlayed(), std::vector<std::string>{"John dont worry, you will be fine.mp3"});
    EXPECT_EQ(girlTrack(), (std::vector<std::string>{"Lipsing", "Lipsing_EB", "Lipsing"}));
    EXPECT_LT(girl()->getScaleX(), 0.0f);
    // His pain loops with an idle already waiting behind it.
    EXPECT_EQ(playing(boy()), "Pain_EB");
    std::string next = queued(boy());
    EXPECT_TRUE(next == "Pain_EB" || next == "Pain") << next;
    // Taps anywhere but the pause button change nothing.
    tapBox(girl());
    tapBox(boy());
    advance(0.5f);
    EXPECT_EQ(timeline().size(), 1u);
}

TEST_F(AmbulanceInnerViewTest, TheLevelEndsAt5Point95WithTheCharactersFrozenUnderThePopup) {
    AmbulanceInnerView* inside = bootChainScene<AmbulanceInnerView>();
    runToTime(5.9f);
    EXPECT_EQ(layerChild<ExitPopup>(), nullptr);
    runToTime(6.0f);
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);

    // Every child but the popup stands paused, and the characters stop moving; the layer does not.
    for (stage::Node* child : inside->getChildren()) {
        if (child != popup) {
            EXPECT_TRUE(child->isPaused()) << child->getSourceFileName();
        }
    }
    EXPECT_FALSE(inside->isPaused());
    float girlAt = girl()->getCurrent(kTrack)->getTrackTime();
    float boyAt = boy()->getCurrent(kTrack)->getTrackTime();
    advance(2.0f);
    EXPECT_FLOAT_EQ(girl()->getCurrent(kTrack)->getTrackTime(), girlAt);
    EXPECT_FLOAT_EQ(boy()->getCurrent(kTrack)->getTrackTime(), boyAt);
}

}  // namespace
}  // namespace game::test
