// The make-up scene as it is built: the face put back from the look globals, the sparkles, the eye
// blink, the opening line, the reminders and the instruction lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MakeupFixture.h"
#include "engine/runtime/Director.h"

namespace game::test {
namespace {

using makeover::kParked;

// Builds the make-up scene from the look globals and checks both its first state and what it then
// does by itself over simulated time. The table-driven tests go in a fixed order: restart(), then
// the globals, then bootMakeup(), since the scene is compared with what the globals held when it
// was built. Nodes are looked up by picture name or pattern, and sounds are read back from the
// recorded timeline. The timing tests count frames from the boot, so a step or advance added early
// in a test shifts every later wait in it.
class MakeupSceneTest : public MakeupTest {};

// One look and the scene expected from it. A row names just what differs from the defaults, but
// the defaults are still checked, except for layers and sparkles, where an empty list checks
// nothing.
struct RestoreCase {
    const char* name = "";
    std::function<void()> set{};
    // Face layers by pattern: the picture shown, "" when the layer is hidden, "-picture" when it
    // holds the picture hidden.
    std::vector<std::pair<std::string, std::string>> layers{};
    // The list is complete for its row: a thumbnail that is not in it must stand still.
    std::vector<std::pair<int, int>> wiggling{};  // (category, item) thumbnails
    // The hair's hue is checked twice, on its layer and in SetHairColor after the boot.
    float hairHue = 0.0f, earringHue = 0.0f, necklaceHue = 0.0f;
    // With a hair hue of 0 the slider shows 0.2, yet the layer and the global must both stay at 0.
    float slider = 0.2f;
    // Places are compared in the order the nodes are found under the jewel's layer, so swapping
    // the two fails the row.
    std::vector<stage::Vec2> earringSparkles{}, necklaceSparkles{};  // empty: not looked at
};

// Two rows share this face, all zeros and numbers outside the items, so a number with no item has
// to give the same face as 0. Five layers have a picture 0 to show; the others start hidden.
const std::vector<std::pair<std::string, std::string>> kDefaultFace = {
    {"Makeupview_Hair%d.png", "Makeupview_Hair0.png"},
    {"Makeupview_Eyeball%d.png", "Makeupview_Eyeball0.png"},
    {"Makeupview_Eyebrow%d.png", "Makeupview_Eyebrow0.png"},
    {"Makeupview_EyeLash%d.png", "Makeupview_EyeLash0.png"},
    {"makeup_Eyeclose_eyelash_%d.png", ""},  // the closed eye shows only while blinking
    {"Makeupview_Lips%d.png", "Makeupview_Lips0.png"},
    {"Makeupview_EyeShadow%d.png", ""},
    {"Makeupview_Blush%d.png", ""},
    {"Makeupview_Earing%d.png", ""},
    {"Makeupview_Necklash%d.png", ""},
};

TEST_F(MakeupSceneTest, TheFaceIsPutBackFromTheLookGlobals) {
    const RestoreCase cases[] = {
        {.name = "all at 0",
         .set = [] {},
         .layers = kDefaultFace,
         .earringSparkles = {{68.52f, 212.49f}, {469.86f, 211.49f}}},
        {.name = "hair 3 with hue 2.5",
         .set =
             [] {
                 SetHair = 3;
                 SetHairColor = 2.5f;
             },
         .layers = {{"Makeupview_Hair%d.png", "Makeupview_Hair3.png"}},
         .wiggling = {{1, 3}},
         .hairHue = 2.5f,
         .slider = 2.5f},
        // At creation the slider takes the hair's hue only.
        {.name = "earrings 4 with hue 1",
         .set =
             [] {
                 SetEaring = 4;
                 SetEaringColor = 1.0f;
             },
         .layers = {{"Makeupview_Earing%d.png", "Makeupview_Earing4.png"}},
         .wiggling = {{8, 4}},
         .earringHue = 1.0f,
         .earringSparkles = {{67.52f, 127.63f}, {467.86f, 210.5f}}},
        {.name = "earrings 2 have no sparkles",
         .set = [] { SetEaring = 2; },
         .layers = {{"Makeupview_Earing%d.png", "Makeupview_Earing2.png"}},
         .wiggling = {{8, 2}},
         .earringSparkles = {{kParked, kParked}, {kParked, kParked}}},
        {.name = "every other category",
         .set =
             [] {
                 SetEyeball = 1;
                 SetEyeBrow = 8;
                 // One number dresses two layers: the open eye's lash, which shows, and the closed
                 // eye's, which gets its picture but stays hidden until a blink.
                 SetEyeLashes = 5;
                 SetEyeshadow = 7;
                 SetLiptics = 10;
                 SetBlush = 9;
                 SetNeckless = 6;
                 // The necklace's hue reaches its own layer, while the slider is still expected at
                 // its default of 0.2.
                 SetnecklashColor = 3.0f;
             },
         .layers = {{"Makeupview_Eyeball%d.png", "Makeupview_Eyeball1.png"},
                    {"Makeupview_Eyebrow%d.png", "Makeupview_Eyebrow8.png"},
                    {"Makeupview_EyeLash%d.png", "Makeupview_EyeLash5.png"},
                    {"makeup_Eyeclose_eyelash_%d.png", "-makeup_Eyeclose_eyelash_5.png"},
                    {"Makeupview_EyeShadow%d.png", "Makeupview_EyeShadow7.png"},
                    {"makeup_Eyeclose_shadow_%d.png", "-makeup_Eyeclose_shadow_7.png"},
                    {"Makeupview_Lips%d.png", "Makeupview_Lips10.png"},
                    {"Makeupview_Blush%d.png", "Makeupview_Blush9.png"},
                    {"Makeupview_Necklash%d.png", "Makeupview_Necklash6.png"}},
         .wiggling = {{2, 1}, {3, 8}, {4, 5}, {5, 7}, {6, 10}, {7, 9}, {9, 6}},
         .necklaceHue = 3.0f,
         .necklaceSparkles = {{188.32f, 196.52f}, {270.19f, 296.35f}}},
        // Numbers the make-up has no item for (the dress-up level's own, say) leave the layer as made.
        {.name = "numbers outside the items",
         .set =
             [] {
                 // Both sides of the range are tried: -1 lies below it, and 9 is one past the
                 // eight eyebrows.
                 SetHair = 12;
                 SetEaring = -1;
                 SetEyeBrow = 9;
                 SetNeckless = 11;
             },
         .layers = kDefaultFace},
        // A hue beyond the slider's range is clamped by it, and the handler stores what it shows.
        {.name = "hair hue past the slider's end", .set = [] { SetHairColor = 7.5f; }, .hairHue = 6.8f, .slider = 6.8f},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart comes before the row's globals are set, so that one row's look is not
        // carried into the next.
        restart();
        c.set();
        bootMakeup();

        for (const auto& [pattern, file] : c.layers) {
            stage::Sprite* layer = faceShowing(pattern);
            ASSERT_NE(layer, nullptr) << pattern;
            // The leading '-' is a mark of this table and no part of the file name. For
            // "-makeup_Eyeclose_eyelash_5.png" the layer must be invisible and hold
            // "makeup_Eyeclose_eyelash_5.png", which substr(1) gives.
            bool hiddenWithPicture = !file.empty() && file[0] == '-';
            EXPECT_EQ(layer->isVisible(), !file.empty() && !hiddenWithPicture) << pattern;
            // For "" just the hiding is checked; whatever picture the hidden layer holds is left
            // open.
            if (!file.empty()) {
                EXPECT_EQ(layer->getFileName(), hiddenWithPicture ? file.substr(1) : file);
            }
        }
        for (int category = 1; category <= makeover::kCategoryCount; ++category)
            for (int item = 1; item <= makeover::kItemCount[category]; ++item) {
                // Compared for equality over every item of every category, so a thumbnail that
                // wiggles without being chosen fails as well as a chosen one that does not.
                bool wiggles = std::find(c.wiggling.begin(), c.wiggling.end(), std::make_pair(category, item)) !=
                               c.wiggling.end();
                EXPECT_EQ(busy(thumb(category, item)), wiggles) << category << ", " << item;
            }
        EXPECT_FLOAT_EQ(hueLayer(makeover::HairCategory)->getHue(), c.hairHue);
        EXPECT_FLOAT_EQ(hueLayer(makeover::EarringCategory)->getHue(), c.earringHue);
        EXPECT_FLOAT_EQ(hueLayer(makeover::NecklaceCategory)->getHue(), c.necklaceHue);
        EXPECT_FLOAT_EQ(slider()->getValue(), c.slider);
        // Shows whether the slider's handler wrote back: a global set to 7.5 has to read 6.8 here,
        // the value the slider was clamped to.
        EXPECT_FLOAT_EQ(SetHairColor, c.hairHue);
        // Takes the sparkles from beneath the jewel's own layer; comparing whole lists also checks
        // how many there are.
        auto sparklesOf = [&](int category) {
            std::vector<stage::Vec2> places;
            for (stage::SkeletonNode* sparkle : findAll<stage::SkeletonNode>(hueLayer(category)))
                places.push_back(sparkle->getPosition());
            return places;
        };
        if (!c.earringSparkles.empty()) {
            EXPECT_EQ(sparklesOf(makeover::EarringCategory), c.earringSparkles);
        }
        if (!c.necklaceSparkles.empty()) {
            EXPECT_EQ(sparklesOf(makeover::NecklaceCategory), c.necklaceSparkles);
        }
    }
}

TEST_F(MakeupSceneTest, SparklesStartTheirStarAgainAndOneWithoutAWaitDoesSoOnceAFrame) {
    bootMakeup();
    // The checks below use this list by index, 1 to 3 being the second to fourth sparkles over the
    // background, so they depend on the order in which the nodes are found.
    std::vector<stage::Node*> sparkles = findAllByFile(makeover::kSparkleJson);
    // Nine over the background, nineteen on the category buttons, two on each of four jewels.
    EXPECT_EQ(sparkles.size(), 9u + 19u + 8u);

    // The first over the background waits 0 s: every frame ends, with its star begun anew in it.
    stage::SkeletonNode* first = nullptr;
    // The sparkle without a wait is picked by its place, not by its index.
    for (stage::Node* node : sparkles)
        if (node->getPosition() == stage::Vec2(103.46f, 990.21f)) first = dynamic_cast<stage::SkeletonNode*>(node);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 5; ++frame) {
        step();
        ASSERT_NE(first->getCurrent(0), nullptr);
        EXPECT_EQ(first->getCurrent(0)->getAnimationName(), "Star");
        // A star left running would have a track time of about two frames by the second pass, so
        // the limit of one frame proves the restart. The extra 1% allows for float rounding.
        EXPECT_LE(first->getCurrent(0)->getTrackTime(), kFrame * 1.01f);
    }
    // The second and third wait 1 to 2.5 s, the fourth 2 to 5 s.
    auto started = [&](std::size_t index) {
        // An empty track 0 means that this sparkle's first star has not begun.
        return dynamic_cast<stage::SkeletonNode*>(sparkles[index])->getCurrent(0) != nullptr;
    };
    // Together with the five frames above this must stay under 1 s, the shortest of the random
    // waits.
    advance(0.9f);
    EXPECT_FALSE(started(1));
    EXPECT_FALSE(started(2));
    EXPECT_FALSE(started(3));
    // Now past 2.5 s, the longest wait of the second and third. The fourth may or may not have
    // begun by now, so it is checked after another 2.5 s, beyond its limit of 5 s.
    advance(1.7f);
    EXPECT_TRUE(started(1));
    EXPECT_TRUE(started(2));
    advance(2.5f);
    EXPECT_TRUE(started(3));

    // The first sparkle of the hair button twinkles on its own track too, in a loop.
    auto* onHair = dynamic_cast<stage::SkeletonNode*>(findAll<stage::SkeletonNode>(categoryButton(1)).front());
    // Track 1 runs beside the star on track 0, so restarting the star need not end the twinkle.
    ASSERT_NE(onHair->getCurrent(1), nullptr);
    EXPECT_TRUE(onHair->getCurrent(1)->getLoop());
}

TEST_F(MakeupSceneTest, TheEyesBlinkEveryFourSecondsWithTheChosenShadowAndLashes) {
    const struct {
        const char* name;
        int shadow;
        bool shadowBlinks;
    } cases[] = {{"no eye shadow", 0, false}, {"eye shadow 3", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        SetEyeshadow = c.shadow;
        SetEyeLashes = 2;
        bootMakeup();
        stage::Sprite* closed = sprite("makeup_EyeClose.png");
        // Looked up by pattern because the shadow's number changes with the row; the lash number
        // is 2 in both rows, so its pictures can be named outright.
        stage::Sprite* closedShadow = faceShowing("makeup_Eyeclose_shadow_%d.png");
        stage::Sprite* closedLash = sprite("makeup_Eyeclose_eyelash_2.png");
        stage::Sprite* lash = sprite("Makeupview_EyeLash2.png");
        for (int blink = 1; blink <= 2; ++blink) {
            // The result is not checked here: if no blink comes, the wait runs out and the time
            // check below fails instead.
            waitFor([&] { return closed->isVisible(); }, 5.0f);
            // Blinks are due at 4 s and 8 s from the boot, so the period runs from one closing to
            // the next and the time the eye stays shut does not add to it.
            EXPECT_NEAR(static_cast<float>(now()) / kFramesPerSecond, 4.0f * static_cast<float>(blink), 0.05f);
            EXPECT_EQ(closedShadow->isVisible(), c.shadowBlinks);
            EXPECT_TRUE(closedLash->isVisible());
            // The open lash has to go while the eye is shut, or it would be drawn along with the
            // closed one.
            EXPECT_FALSE(lash->isVisible());
            // The eye must be open again within 0.12 s, with all the closed layers hidden
            // together.
            advance(0.12f);
            EXPECT_FALSE(closed->isVisible());
            EXPECT_FALSE(closedShadow->isVisible());
            EXPECT_FALSE(closedLash->isVisible());
            EXPECT_TRUE(lash->isVisible());
        }
    }
}

TEST_F(MakeupSceneTest, TheOpeningLineComesAt27SecondsAndRemindersUntilTheFirstTouch) {
    bootMakeup();
    ASSERT_TRUE(runUntilPlayed(makeover::kOpeningVoice, 28.0f));
    EXPECT_NEAR(static_cast<float>(frameOf(makeover::kOpeningVoice)) / kFramesPerSecond, 27.0f, 0.05f);

    // Collects every reminder line played from the given timeline index on, in playing order,
    // whichever of the lines was used.
    auto reminders = [&](std::size_t from) {
        std::vector<Played> found;
        for (std::size_t i = from; i < timeline().size(); ++i)
            for (const char* line : makeover::kReminderVoices)
                if (timeline()[i].file == line) found.push_back(timeline()[i]);
        return found;
    };
    // Every 40 s from the 31st frame on: the first at about 40.5 s, once the overlay is long gone.
    runTo(0, 81.0f);
    std::vector<Played> heard = reminders(0);
    // By 81 s the reminders at about 40.5 s and 80.5 s have come, and the next is not due until
    // about 120.5 s.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(static_cast<float>(heard[0].frame) / kFramesPerSecond, 40.0f + 31.0f / kFramesPerSecond, 0.05f);
    EXPECT_EQ(heard[1].frame - heard[0].frame, framesIn(40.0f));

    // Any touch on the scene, on nothing in particular, stops the line and ends the reminders.
    std::size_t mark = timeline().size();
    tap(600.0f, 700.0f);
    // The second reminder began only about half a second before the tap.
    EXPECT_TRUE(stopped(heard[1].id));
    // Long enough for three more periods of 40 s, so a timer still running would be heard.
    advance(120.0f);
    EXPECT_TRUE(reminders(mark).empty());
}

TEST_F(MakeupSceneTest, ACategoryGivesItsInstructionTheFirstTimeAndThenOneTimeInFour) {
    bootPastOverlay();
    const char* lips = makeover::kCategories[makeover::LipstickCategory].instruction;
    const char* blusher = makeover::kCategories[makeover::BlusherCategory].instruction;
    chooseCategory(makeover::LipstickCategory);
    EXPECT_EQ(timesPlayed(lips), 1);
    chooseCategory(makeover::BlusherCategory);
    EXPECT_EQ(timesPlayed(blusher), 1);
    // Gives 80 further choices, 40 for each category, of which about 20 should speak at one in
    // four.
    constexpr int kAgain = 40;
    for (int i = 0; i < kAgain; ++i) {
        // The two categories take turns, so each choice is a real change from the other one.
        chooseCategory(makeover::LipstickCategory);
        chooseCategory(makeover::BlusherCategory);
    }
    // The first, certain playing of each line is taken off, leaving just those that came by
    // chance.
    int repeats = timesPlayed(lips) - 1 + timesPlayed(blusher) - 1;
    // Integer division makes the lower bound 80 / 4 / 3 = 6 and the upper one 240 / 8 = 30, so 7
    // to 29 repeats pass. The band is wide because the count is random.
    EXPECT_GT(repeats, 2 * kAgain / 4 / 3);
    EXPECT_LT(repeats, 2 * kAgain * 3 / 8);
}

}  // namespace
}  // namespace game::test
