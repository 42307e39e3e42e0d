// The bath's second view: the treatments counted in strokes over the girl's face and hair, the
// tools coming free one after another, and the drain that ends the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "BathFixture.h"
#include "engine/runtime/TransitionScene.h"
#include "game/kit/ExitPopUp1.h"
#include "game/levels/morning/Get_ready.h"

namespace game::test {
namespace {

using namespace bath;

constexpr const char* kToolParticleSound = "particle 1.mp3";

class BathCareTest : public BathFixture {
protected:
    void SetUp() override {
        BathFixture::SetUp();
        bootBath();
        toSecondView();
    }

    // Whether a treatment's completion burst follows (it comes 0.2 s after its last stroke).
    bool completionFollows() {
        int before = timesPlayed(kToolParticleSound);
        step(framesIn(kCareParticleDelay) + 1);
        return timesPlayed(kToolParticleSound) > before;
    }
};

struct MovesNeeded {
    Treatment treatment;
    int moves;
    std::optional<Tool> comesFree;  // the tool the completion frees, where there is one
};

void PrintTo(const MovesNeeded& row, std::ostream* out) { *out << "treatment " << static_cast<int>(row.treatment); }

class TreatmentMoves : public BathCareTest, public ::testing::WithParamInterface<MovesNeeded> {};

// Each treatment takes exactly its number of counted moves, whatever came before: one fewer leaves
// it unfinished.
TEST_P(TreatmentMoves, CompleteOnTheirLastCountedMove) {
    const MovesNeeded row = GetParam();
    playUpTo(row.treatment);
    // Play it but for its last move, the finger kept down. The lather and its rinse each count a
    // checkpoint once, so they go over as many as they need.
    const std::vector<stage::Vec2> hair = hairPoints(0, std::min(row.moves, kCheckpointCount));
    switch (row.treatment) {
    case Treatment::Mask:
        pick(Tool::Brush);
        strokeOver(Tool::Brush, facePoints(0, 2), row.moves - 1);
        break;
    case Treatment::MaskRinse:
        pick(Tool::Shower);
        strokeOver(Tool::Shower, facePoints(15, 4), row.moves - 1);
        break;
    case Treatment::Wetting:
    case Treatment::Drying:
        pick(row.treatment == Treatment::Wetting ? Tool::Shower : Tool::Dryer);
        strokeOver(row.treatment == Treatment::Wetting ? Tool::Shower : Tool::Dryer, hairPoints(20, 3), row.moves - 1);
        break;
    case Treatment::Lather:
        downAt(hairPoint(0));
        fingerOver(hair, row.moves - 1);
        break;
    case Treatment::ShampooRinse:
        pick(Tool::Shower);
        strokeOver(Tool::Shower, hair, row.moves - 1);
        break;
    }
    EXPECT_EQ(strokes(), row.moves - 1);
    EXPECT_FALSE(completionFollows());
    if (row.comesFree) {
        EXPECT_NE(tool(*row.comesFree)->getOpacity(), kFree);
    }

    // The last one, over a point that counts in this treatment.
    switch (row.treatment) {
    case Treatment::Mask: strokeAt(Tool::Brush, facePoint(5)); break;
    case Treatment::MaskRinse: strokeAt(Tool::Shower, facePoint(15)); break;
    case Treatment::Wetting: strokeAt(Tool::Shower, hairPoint(5)); break;
    case Treatment::Drying: strokeAt(Tool::Dryer, hairPoint(5)); break;
    case Treatment::Lather: fingerAt(hair.back()); break;
    case Treatment::ShampooRinse: strokeAt(Tool::Shower, hair.back()); break;
    }
    EXPECT_TRUE(completionFollows());
    // Every count starts again from nothing, but the drying's, after which nothing counts.
    EXPECT_EQ(strokes(), row.treatment == Treatment::Drying ? row.moves : 0);
    if (row.comesFree) {
        EXPECT_EQ(tool(*row.comesFree)->getOpacity(), kFree);
    }
    release();
}

INSTANTIATE_TEST_SUITE_P(Bath, TreatmentMoves,
                         ::testing::Values(MovesNeeded{Treatment::Mask, 50, Tool::Shower},
                                           MovesNeeded{Treatment::MaskRinse, 15, Tool::Shower},
                                           MovesNeeded{Treatment::Wetting, 15, Tool::Shampoo},
                                           MovesNeeded{Treatment::Lather, 11, Tool::Shower},
                                           MovesNeeded{Treatment::ShampooRinse, 11, Tool::Dryer},
                                           MovesNeeded{Treatment::Drying, 81, std::nullopt}));

// At every stage one tool at most can be taken from the panel; the others stay where they are.
TEST_F(BathCareTest, ToolsComeFreeOnlyInTheirOrder) {
    struct Stage {
        const char* after;
        std::optional<Treatment> play;  // then the stage's check
        std::optional<Tool> free;
    };
    const Stage stages[] = {
        {"the second view opens", std::nullopt, Tool::Brush},
        {"the mask", Treatment::Mask, Tool::Shower},
        {"its rinse", Treatment::MaskRinse, Tool::Shower},
        {"the wetting", Treatment::Wetting, Tool::Shampoo},
        {"the lather", Treatment::Lather, Tool::Shower},
        {"the shampoo's rinse", Treatment::ShampooRinse, Tool::Dryer},
        {"the drying", Treatment::Drying, std::nullopt},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(std::string("after ") + stage.after);
        if (stage.play) playTreatment(*stage.play);
        for (Tool each : {Tool::Shampoo, Tool::Shower, Tool::Brush, Tool::Dryer}) {
            pick(each);
            EXPECT_EQ(inHand(each), stage.free == each) << "tool " << static_cast<int>(each);
            release();
        }
    }
}

// Letting go of a tool puts it back on the panel with the treatment as it stood: its count and its
// checkpoints. Picked again, it goes on from there.
TEST_F(BathCareTest, ReleasingTheBrushKeepsTheMasksCount) {
    pick(Tool::Brush);
    strokeOver(Tool::Brush, facePoints(0, 3), 30);
    release();
    EXPECT_EQ(tool(Tool::Brush)->getOpacity(), kFree);
    EXPECT_FLOAT_EQ(slotAlpha(kMaskSlot), 30.0f / 50.0f);
    pick(Tool::Brush);
    strokeOver(Tool::Brush, facePoints(0, 3), 19);
    EXPECT_EQ(strokes(), 49);
    strokeAt(Tool::Brush, facePoint(0));
    EXPECT_TRUE(completionFollows());
    release();
}

TEST_F(BathCareTest, ReleasingTheShowerKeepsRinsedHairRinsed) {
    playUpTo(Treatment::ShampooRinse);
    pick(Tool::Shower);
    strokeOver(Tool::Shower, hairPoints(0, 6), 6);
    release();
    EXPECT_EQ(tool(Tool::Shower)->getOpacity(), kFree);
    EXPECT_EQ(slotAlpha("soap_foam 1"), 0.0f) << "rinsed foam stays rinsed";
    EXPECT_EQ(slotAlpha("soap_foam 8"), 1.0f);
    pick(Tool::Shower);
    // Checkpoints rinsed before the release count no more.
    strokeOver(Tool::Shower, hairPoints(0, 6), 6);
    EXPECT_EQ(strokes(), 6);
    strokeOver(Tool::Shower, hairPoints(6, 5), 5);
    EXPECT_TRUE(completionFollows());
    release();
}

// The mask goes on where the brush strokes, so its rinse counts there and nowhere else on the face.
TEST_F(BathCareTest, TheMaskIsRinsedWhereTheBrushPutItOn) {
    const stage::Vec2 painted = facePoint(19);
    const stage::Vec2 bare = facePoint(0);
    pick(Tool::Brush);
    strokeOver(Tool::Brush, {painted}, 50);
    release();
    ASSERT_EQ(tool(Tool::Shower)->getOpacity(), kFree);

    pick(Tool::Shower);
    strokeOver(Tool::Shower, {bare}, 5);
    EXPECT_EQ(strokes(), 0) << "nothing was painted there";
    strokeOver(Tool::Shower, {painted}, 14);
    EXPECT_EQ(strokes(), 14);
    EXPECT_FLOAT_EQ(slotAlpha(kMaskSlot), 0.3f);
    strokeAt(Tool::Shower, painted);
    EXPECT_TRUE(completionFollows());
    EXPECT_EQ(slotAlpha(kMaskSlot), 0.0f);
    release();
}

// A stroke counts where the tool is drawn: its tip is taken into the layer's space, where the
// checkpoints stand, through the tall layout's squash. Near the top of her head that squash moves
// a point of the screen by more than a checkpoint's size.
TEST_F(BathCareTest, StrokesCountWhereTheToolTouchesOnScreen) {
    playUpTo(Treatment::Wetting);
    pick(Tool::Shower);
    const stage::Vec2 top = hairPoint(7);  // the highest on her head
    ASSERT_GT(top.y, 750.0f);
    strokeAt(Tool::Shower, top);
    EXPECT_EQ(strokes(), 1);
    // Where the checkpoint would be if its place were taken as a point of the screen.
    strokeAt(Tool::Shower, bath()->convertToNodeSpace(top));
    EXPECT_EQ(strokes(), 1);
    strokeAt(Tool::Shower, top);
    EXPECT_EQ(strokes(), 2);
    release();
}

// The finger lathers only by moving over shampoo: a tap counts nothing, nor the one checkpoint the
// pour leaves without shampoo.
TEST_F(BathCareTest, LatherCountsOnlyMovesOverShampoo) {
    playUpTo(Treatment::Lather);
    tapAt(hairPoint(0));
    tapAt(hairPoint(1));
    EXPECT_EQ(strokes(), 0);
    const stage::Vec2 dry = hairPoint(kPouredCheckpoints);
    downAt(dry);
    fingerOver({dry, dry + stage::Vec2{2.0f, 0.0f}}, 6);
    EXPECT_EQ(strokes(), 0);
    fingerAt(hairPoint(0));
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(slotAlpha("soap_foam 1"), 1.0f);
    release();
}

// The pour switches touches off in the middle of the drag that holds the bottle; when they come back
// the pause button works again.
TEST_F(BathCareTest, ThePauseButtonWorksAgainAfterTheShampooIsPoured) {
    playUpTo(Treatment::Lather);
    EXPECT_EQ(pauseButton()->getOpacity(), 255);
    tapBox(pauseButton());
    EXPECT_NE(waitForNode<ExitPopUp1>(1.0f), nullptr);
}

// A rub sound holds the pause button back while it plays; then the button opens the pause popup.
TEST_F(BathCareTest, ThePauseButtonWaitsForTheMasksRubSound) {
    pick(Tool::Brush);
    strokeOver(Tool::Brush, facePoints(0, 2), 3);
    release();
    ASSERT_EQ(timesPlayed(treatmentRow(Treatment::Mask).rubSound), 1);
    tapBox(pauseButton());
    step(framesIn(0.5f));
    EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);
    step(framesIn(treatmentRow(Treatment::Mask).rubBusy));
    tapBox(pauseButton());
    EXPECT_NE(waitForNode<ExitPopUp1>(1.0f), nullptr);
}

// The drain answers only once the hair is dry; 13 s later the scene leaves for the get-ready scene
// through a fade of 1 s.
TEST_F(BathCareTest, TheDrainEndsTheSceneOnlyAfterTheDrying) {
    stage::Sprite* drain = picture(kDrainPicture);
    playUpTo(Treatment::Drying);
    tapBox(drain);
    EXPECT_EQ(timesPlayed(kWaitVoice), 0);
    EXPECT_EQ(drain->getSourceFileName(), kDrainPicture);

    playTreatment(Treatment::Drying);
    step(framesIn(0.5f));
    int tapped = now();
    tapBox(drain);
    EXPECT_EQ(frameOf(kWaitVoice), tapped + 1);
    EXPECT_EQ(drain->getSourceFileName(), kDrainOpenPicture);
    tapBox(drain);
    EXPECT_EQ(timesPlayed(kWaitVoice), 1);

    runTo(tapped, 6.0f + kFrame);
    EXPECT_EQ(timesPlayed(kThanksVoice), 1);
    runTo(tapped, 13.0f - kFrame);
    EXPECT_NE(bath(), nullptr);
    EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(runningScene()), nullptr);
    runTo(tapped, 13.0f + kFrame);
    EXPECT_NE(dynamic_cast<stage::TransitionScene*>(runningScene()), nullptr);
    EXPECT_NE(waitForScene<Get_ready>(1.0f + 2 * kFrame), nullptr);
}

}  // namespace
}  // namespace game::test
