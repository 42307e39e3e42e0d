// What the spa's tools do while they are dragged: the coverage cells under the brush, the rinse frame
// by frame, the towel's drops, the pimples and their marks, the tweezer's tugs, the blusher's rubs,
// the cucumber slices and their wash, and the steam's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpaFixture.h"
#include "game/kit/Parking.h"

namespace game::test {
namespace {

using namespace spa;

class SpaDragsTest : public SpaFixture {
protected:
    stage::Sprite* brush(int mask) const {
        std::vector<stage::Sprite*> found = sprites(getFormatedString(kBrushFormat, mask + 1));
        return found.empty() ? sprite(getFormatedString(kBrushInUseFormat, mask + 1)) : found[0];
    }
    // The current page's brush over the given cells of the face, then lifted.
    void paint(std::size_t cells) {
        fingerDown(brush(pageNumber()));
        std::vector<stage::Sprite*> all = maskCells();
        for (std::size_t i = 0; i < cells && i < all.size(); ++i) probeOver(all[i]->getPosition());
        fingerUp();
        advance(kRest);
    }
    // The shower held over the face for the frames given (or until it jumps back), then lifted.
    int rinse(int frames) {
        fingerDown(sprite(kShower));
        fingerTo(screenOf({400, 450}));
        int held = 0;
        while (held < frames && toolInHand() == kShowerTool) {
            step();
            ++held;
        }
        fingerUp();
        advance(kRest);
        return held;
    }
    std::vector<stage::Sprite*> visibleDrops() const {
        std::vector<stage::Sprite*> shown;
        for (stage::Sprite* drop : sprites(kDrop))
            if (drop->isVisible()) shown.push_back(drop);
        return shown;
    }
    std::vector<stage::Sprite*> pimples() const {
        std::vector<stage::Sprite*> found;
        for (stage::Sprite* pimple : sprites(kPimple))
            if (pimple->getParent() == sprite(kGirlFace)->getParent()) found.push_back(pimple);
        for (stage::Sprite* mark : sprites(kPimpleMark)) found.push_back(mark);
        return found;
    }
    // Pimple i by its design place, in the face layer, whatever it shows.
    stage::Sprite* pimple(std::size_t i) const {
        for (stage::Sprite* candidate : pimples())
            if (candidate->getPosition() == kPimplePositions[i]) return candidate;
        return nullptr;
    }
    stage::Vec2 pimpleInLayer(std::size_t i) const {
        return kPimplePositions[i] - stage::Vec2{0.0f, static_cast<float>(I5_Width)};
    }
    // The tool over each pimple of the list in turn (in the scene layer's space, like the probe).
    void overPimples(const char* tool, const std::vector<std::size_t>& which) {
        fingerDown(sprite(tool));
        for (std::size_t i : which) probeOver(pimpleInLayer(i));
        fingerUp();
        advance(kRest);
    }
};

TEST_F(SpaDragsTest, TheBrushCoversEachCellOnceAndTheMaskStepComesWithTheLast) {
    bootPastOpening();
    paint(6);
    std::vector<stage::Sprite*> covered;
    for (stage::Sprite* cell : maskCells())
        if (cell->getScale() == 0.0f) covered.push_back(cell);
    ASSERT_GE(covered.size(), 6u);
    ASSERT_LT(covered.size(), kMaskCellPositions.size());
    EXPECT_EQ(sprite(kGreenMask)->getOpacity(), 255);
    // Picked again, the brush goes on with the same mask: covered cells stay covered.
    fingerDown(brush(0));
    for (stage::Sprite* cell : covered) EXPECT_FLOAT_EQ(cell->getScale(), 0.0f);
    for (stage::Sprite* cell : maskCells()) {
        if (cell->getScale() == 0.0f) continue;
        EXPECT_FALSE(counted(kPaintGreen)) << "a cell is still bare";
        ASSERT_EQ(toolInHand(), kBrushTool);
        probeOver(cell->getPosition());
    }
    EXPECT_EQ(stepsCounted(), std::vector<int>{kPaintGreen});
    EXPECT_EQ(toolInHand(), kNoTool) << "the finished brush goes back by itself";
    fingerUp();
}

TEST_F(SpaDragsTest, TheRinseTakesAMaskOffInThirtySixFramesAndAnIdleShowerLeavesDropsAfterFifty) {
    bootPastOpening();
    // Nothing to rinse: the drops show on the fiftieth frame over the face, and once only.
    EXPECT_TRUE(visibleDrops().empty());
    fingerDown(sprite(kShower));
    fingerTo(screenOf({400, 450}));
    step(kIdleShowerFrames - 2);
    EXPECT_TRUE(visibleDrops().empty());
    step();
    EXPECT_EQ(visibleDrops().size(), kDropPositions.size());
    EXPECT_EQ(sprite(kTowel)->getOpacity(), 255);
    fingerUp();
    advance(kRest);

    // The whole green mask painted: the shower rinses 7 of opacity a frame, the dirt 3.
    paint(kMaskCellPositions.size());
    ASSERT_TRUE(counted(kPaintGreen));
    EXPECT_TRUE(visibleDrops().empty()) << "the brush's pick hides the drops";
    stage::Sprite* mask = sprite(kGreenMask);
    stage::Sprite* dirt = sprite("Spa_DirtMask_1.png");
    uint8_t dirtBefore = dirt->getOpacity();
    fingerDown(sprite(kShower));
    fingerTo(screenOf({400, 450}));
    EXPECT_EQ(mask->getOpacity(), 255 - kMaskRinsePerFrame);
    EXPECT_EQ(dirt->getOpacity(), dirtBefore - kDirtRinsePerFrame);
    step(34);
    EXPECT_EQ(mask->getOpacity(), 255 - 35 * kMaskRinsePerFrame);
    EXPECT_FALSE(counted(kRinseGreen));
    step();
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_TRUE(counted(kRinseGreen));
    EXPECT_EQ(toolInHand(), kNoTool) << "the shower jumps back with the finger still down";
    EXPECT_EQ(sprite(kShower)->getPosition(), fitted(kShowerHome));
    EXPECT_EQ(visibleDrops().size(), kDropPositions.size());
    for (stage::Sprite* cell : maskCells()) EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
    fingerUp();
}

TEST_F(SpaDragsTest, TheTowelCountsEachShownDropOnceAndTheWipeEndsAtTwentyTwo) {
    const struct {
        const char* name;
        bool maskFirst;  // the page's mask painted and rinsed before the wipe
        bool step;
    } cases[] = {
        {"after the mask and its rinse the wipe is the page's step", true, true},
        {"drops left by an idle shower go, and count for no step", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        bootPastOpening();
        if (c.maskFirst) paint(kMaskCellPositions.size());
        rinse(c.maskFirst ? 100 : kIdleShowerFrames);
        std::vector<stage::Sprite*> drops = visibleDrops();
        ASSERT_EQ(drops.size(), kDropPositions.size());
        fingerDown(sprite(kTowel));
        // Every drop twice over: one wiped already counts no more, so the towel stays in the hand
        // while any drop shows and goes back with the last.
        for (int pass = 0; pass < 2; ++pass)
            for (stage::Sprite* drop : drops) {
                if (!visibleDrops().empty()) {
                    EXPECT_EQ(toolInHand(), kTowelTool);
                }
                probeOver(drop->getPosition());
            }
        EXPECT_EQ(toolInHand(), kNoTool);
        EXPECT_TRUE(visibleDrops().empty());
        EXPECT_EQ(counted(kWipeAfterGreen), c.step);
        fingerUp();
        advance(kSlideBackTime + 0.1f);
        EXPECT_EQ(sprite(kTowel)->getOpacity(), kDimmed) << "locked again until drops show";
    }
}

TEST_F(SpaDragsTest, ThePimplesTargetsStandWhereTheProbeMeetsThemInTheSceneLayer) {
    bootPastOpening();
    turnTo(3);
    EXPECT_EQ(sprite(kMarkRemover)->getOpacity(), kDimmed);
    // Each pimple, far from the middle of the squashed layer or near it, squeezes where it shows.
    for (std::size_t i = 0; i < kPimplePositions.size(); ++i) {
        SCOPED_TRACE(i);
        fingerDown(sprite(kPimpleRemover));
        probeOver(pimpleInLayer(i));
        for (std::size_t j = 0; j < kPimplePositions.size(); ++j)
            EXPECT_EQ(pimple(j)->getTag(), j <= i ? kSqueezedPimple : kRaisedPimple) << j;
        EXPECT_EQ(pimple(i)->getFileName(), kPimpleMark);
        EXPECT_EQ(sprite(kMarkRemover)->getOpacity(), 255);
        fingerUp();
        advance(kRest);
    }
}

TEST_F(SpaDragsTest, SqueezingOneWipingItsMarkAndSqueezingTheRestFinishesBothSteps) {
    bootPastOpening();
    turnTo(3);
    overPimples(kPimpleRemover, {0});
    ASSERT_EQ(pimple(0)->getTag(), kSqueezedPimple);
    // The mark remover works only on marks: a raised pimple under it stays.
    overPimples(kMarkRemover, {1, 0});
    EXPECT_EQ(pimple(1)->getTag(), kRaisedPimple);
    EXPECT_EQ(pimple(0)->getTag(), kMarkGone);
    EXPECT_FLOAT_EQ(pimple(0)->getScale(), 0.0f);

    std::vector<std::size_t> rest;
    for (std::size_t i = 1; i < kPimplePositions.size(); ++i) rest.push_back(i);
    overPimples(kPimpleRemover, rest);
    EXPECT_EQ(stepsCounted(), std::vector<int>{kPimples}) << "no pimple is still raised";
    EXPECT_NE(findByFile(kSadFace), nullptr);
    overPimples(kMarkRemover, rest);
    EXPECT_EQ(stepsCounted(), (std::vector<int>{kPimples, kMarks}));
    EXPECT_NE(findByFile(kNormalFace), nullptr) << "with the marks gone her face is normal again";
    for (std::size_t i = 0; i < kPimplePositions.size(); ++i) EXPECT_FALSE(sprites(kPimpleRing)[i]->isVisible());
}

TEST_F(SpaDragsTest, TheTweezerPlucksAHairOnTheSixthTugAndTheEighthHairIsTheStep) {
    bootPastOpening();
    turnTo(4);
    stage::Sprite* tweezer = sprite(kTweezer);
    fingerDown(tweezer);
    // One hair at a time: a tug is a move that brings the probe onto the hair.
    stage::Sprite* hair = sprite("Spa_EyeBrow1.png");
    probeOver(hair->getPosition() + stage::Vec2{-60.0f, 0.0f});
    for (int tug = 1; tug <= 6; ++tug) {
        EXPECT_EQ(hair->getTag(), kBrowHairOnFace) << "tug " << tug;
        fingerTo(fingerFor(hair->getPosition()));
        fingerTo(fingerFor(hair->getPosition() + stage::Vec2{-60.0f, 0.0f}));
    }
    EXPECT_EQ(hair->getTag(), 0) << "plucked on the sixth";
    EXPECT_GT(hair->getNumberOfRunningActions(), 0u) << "it jumps and falls off";
    for (int n = 2; n <= 8; ++n) {
        stage::Sprite* next = sprite(getFormatedString(kBrowHairFormat, n));
        for (int tug = 0; tug < 8 && next->getTag() == kBrowHairOnFace; ++tug) probeOver(next->getPosition());
    }
    EXPECT_EQ(stepsCounted(), std::vector<int>{kBrows});
    EXPECT_EQ(toolInHand(), kNoTool);
    fingerUp();
}

TEST_F(SpaDragsTest, TheBlusherNeedsAHundredRubsInOneDrag) {
    bootPastOpening();
    turnTo(6);
    auto rubs = [&](int count) {
        fingerDown(sprite(kBlusher));
        stage::Vec2 cheek = screenOf({400, 400});
        for (int i = 0; i < count && toolInHand() == kBlusherTool; ++i)
            fingerTo(cheek + stage::Vec2{i % 2 ? 3.0f : -3.0f, 0.0f});
        fingerUp();
        advance(kRest);
    };
    // A release sets the count back.
    rubs(90);
    rubs(90);
    EXPECT_FALSE(counted(kBlush));
    const Played* glow = lastPlay(kGlowLoop);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(stopped(glow->id)) << "the glow ends with the pick's own move";
    rubs(kBlushRubs);
    EXPECT_TRUE(counted(kBlush));
}

TEST_F(SpaDragsTest, SlicesOnBothEyesAreAStepAndTheShowerWashesThemOffForTheNext) {
    bootPastOpening();
    turnTo(5);
    stage::Sprite* leftEye = sprite(kLeftEyeCucumber);
    stage::Sprite* rightEye = sprite(kRightEyeCucumber);
    stage::Sprite* leftSlice = sprite(kPanelCucumber, 0);
    stage::Sprite* rightSlice = sprite(kPanelCucumber, 1);
    auto layOn = [&](stage::Sprite* slice, stage::Sprite* eye) {
        fingerDown(slice);
        fingerTo(boxOnScreen(eye) + stage::Vec2{0.0f, -20.0f});
    };
    auto showerOverTheEyes = [&](float seconds) {
        fingerDown(sprite(kShower));
        fingerTo(screenOf({400, 600}));
        advance(seconds);
    };

    // One slice: the shower washes it off and counts no step.
    layOn(leftSlice, leftEye);
    EXPECT_EQ(leftEye->getOpacity(), 255);
    EXPECT_EQ(toolInHand(), kNoTool);
    EXPECT_EQ(leftSlice->getPosition(), kParkedPlace);
    EXPECT_EQ(timesPlayed(kCucumberSound), 1);
    fingerUp();
    advance(kRest);
    showerOverTheEyes(kWashDelay + 0.5f);
    EXPECT_EQ(leftEye->getOpacity(), 0);
    EXPECT_EQ(leftEye->getPosition(), fitted(kLeftEyeCucumberPlace)) << "back where it was made";
    EXPECT_EQ(leftSlice->getPosition(), fitted(kLeftCucumberHome));
    EXPECT_TRUE(stepsCounted().empty());
    fingerUp();
    advance(kRest);

    // Both: the other slice where one already lies stays in the hand, and goes on the free eye.
    layOn(leftSlice, leftEye);
    EXPECT_EQ(leftEye->getOpacity(), 255);
    EXPECT_EQ(boxOnScreen(leftEye).y, boxOnScreen(rightEye).y) << "laid again, it shows over her eye";
    fingerUp();
    layOn(rightSlice, leftEye);
    EXPECT_EQ(toolInHand(), kRightSliceTool);
    fingerTo(boxOnScreen(rightEye) + stage::Vec2{0.0f, -20.0f});
    EXPECT_EQ(rightEye->getOpacity(), 255);
    EXPECT_EQ(stepsCounted(), std::vector<int>{kCucumbersOn});
    fingerUp();
    advance(kRest);

    // The shower over her eyes let go too soon washes nothing.
    showerOverTheEyes(0.5f);
    fingerUp();
    advance(kWashDelay + kRest);
    EXPECT_EQ(leftEye->getOpacity(), 255);
    EXPECT_FALSE(counted(kCucumberWash));

    // Held there, it washes both off a second later and goes back by itself.
    showerOverTheEyes(kWashDelay + 0.1f);
    EXPECT_TRUE(counted(kCucumberWash));
    EXPECT_EQ(toolInHand(), kNoTool);
    advance(0.5f);
    for (stage::Sprite* eye : {leftEye, rightEye}) EXPECT_EQ(eye->getOpacity(), 0);
    EXPECT_EQ(rightEye->getPosition(), fitted(kRightEyeCucumberPlace));
    EXPECT_EQ(rightSlice->getPosition(), fitted(kRightCucumberHome));
    EXPECT_EQ(sprite(kShower)->getPosition(), fitted(kShowerHome));
    fingerUp();
}

TEST_F(SpaDragsTest, TheSteamsEndStopsOnlyTheSteamsOwnSound) {
    bootPastOpening();
    turnTo(6);
    fingerDown(sprite(kSteamThumb));
    fingerTo(screenOf({400, 469}));
    fingerUp();
    advance(kRest);
    // While the steam works on, the cream is picked: its voice is playing at the steam's end.
    fingerDown(sprite(kCreamJar));
    const Played* voice = lastPlay(kCreamVoice.file);
    ASSERT_NE(voice, nullptr);
    std::size_t mark = timeline().size();
    advance(kSteamReach);
    EXPECT_TRUE(counted(kSteam));
    EXPECT_EQ(plays(kStopAll, mark).size(), 0u);
    EXPECT_FALSE(stopped(voice->id));
    EXPECT_EQ(sprite(kSteamThumb)->getPosition(), fitted(kSteamThumbHome));
    fingerUp();
}

}  // namespace
}  // namespace game::test
