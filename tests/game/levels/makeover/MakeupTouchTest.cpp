// The make-up scene's touches: where a tap goes, the panel slid down, and the eyes that follow a drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "engine/action/DelayTime.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"

namespace game::test {
namespace {

// Taps and drags the make-up scene through its on-screen boxes, then reads the outcome from the
// sounds played, the nodes shown and their positions. The helpers look nodes up by picture or by
// parent at the moment of the call, so they answer for the scene now on stage. One test runs a
// table of single taps, restarting for each row; the others boot once and follow a sequence in
// which timing matters. Each test first goes past the overlay.
class MakeupTouchTest : public MakeupTest {
protected:
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }
    stage::Node* panel() const { return pageNext()->getParent(); }
    stage::Node* eyeball() const { return faceShowing("Makeupview_Eyeball%d.png"); }
    // The delay changes nothing on screen; at one second it outlasts the tap and the 0.6 s watched
    // after it.
    void makeBackgroundBusy() { findByFile("Makeup_Bg.png")->runAction(stage::DelayTime::create(1.0f)); }
};

// One tap and its outcome. The loop runs setup, then where, then the tap, then check, so where
// sees the scene as setup left it.
struct Route {
    const char* name = "";
    std::function<void()> setup{};
    std::function<stage::Vec2()> where{};
    // Compared as a whole list: order and repeats count, and an empty list demands silence.
    std::vector<std::string> sounds{};  // asked for by the tap and the 0.6 s after it; "*praise": any praise
    std::function<void()> check{};
};

TEST_F(MakeupTouchTest, EachTapGoesWhereItsPlaceSays) {
    // Wraps the lookup instead of doing it here, because the table is built before any scene is
    // booted. The node function is captured by value, since the parameter is gone when the route
    // runs.
    auto on = [this](std::function<stage::Node*()> node) { return [node] { return boxOnScreen(node()); }; };
    auto nothing = [] {};
    auto busyScene = [this] { makeBackgroundBusy(); };
    const Route routes[] = {
        {"the done button before every category was used", nothing, on([this] { return doneButton(); }), {},
         [this] { EXPECT_EQ(layerChild<ExitPopup>(), nullptr); }},
        {"the pause button", nothing, on([this] { return pauseButton(); }), {"common pick.mp3"},
         [this] {
             // A failed assert leaves only this lambda: it guards the getTag call below, and the
             // loop still goes on to the next route.
             ASSERT_NE(layerChild<ExitPopUp1>(), nullptr);
             EXPECT_EQ(layerChild<ExitPopUp1>()->getTag(), kModalTag);
             EXPECT_FALSE(IsWellDonePopup);
         }},
        {"the pause button while the scene is busy", busyScene, on([this] { return pauseButton(); }), {},
         [this] { EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr); }},
        {"a category button while the scene is busy", busyScene, on([this] { return categoryButton(2); }), {},
         [this] { EXPECT_FALSE(busy(categoryButton(2))); }},
        {"the previous page arrow on the first page", nothing, on([this] { return pagePrev(); }), {},
         [this] { EXPECT_TRUE(shown(categoryButton(1))); }},
        {"the next page arrow", nothing, on([this] { return pageNext(); }), {"common pick.mp3"},
         [this] {
             // Category 3 is on the second page and category 1 on the first, so together they show
             // that the page turned.
             EXPECT_TRUE(shown(categoryButton(3)));
             EXPECT_FALSE(shown(categoryButton(1)));
         }},
        {"the chosen category's button", nothing, on([this] { return categoryButton(1); }), {},
         [this] { EXPECT_EQ(shownItems(1), (std::vector<int>{1, 2, 3, 4})); }},
        {"another category's button", nothing, on([this] { return categoryButton(2); }),
         {"common pick.mp3", "Select a suitable eye-lenses.mp3"},
         [this] {
             // The button left must have stopped with its rotation back at 0, not frozen partway
             // through a turn.
             EXPECT_TRUE(busy(categoryButton(2)));
             EXPECT_FALSE(busy(categoryButton(1)));
             EXPECT_EQ(categoryButton(1)->getRotation(), 0.0f);
             EXPECT_TRUE(shownItems(1).empty());
             EXPECT_EQ(shownItems(2), (std::vector<int>{1, 2, 3, 4}));
         }},
        {"the sub-panel's dim up arrow", nothing, on([this] { return subUp(); }), {},
         [this] { EXPECT_EQ(shownItems(1), (std::vector<int>{1, 2, 3, 4})); }},
        // The eye lenses' first item lies almost on the hair's, at scale 0: only the shown one is hit.
        {"a shown thumbnail over hidden ones", nothing, on([this] { return thumb(1, 1); }),
         {"Other button.mp3", "*praise", "particle 1.mp3"},
         [] {
             // These globals tell which item took the tap: a hit on the hidden lens would leave
             // SetEyeball set.
             EXPECT_EQ(SetHair, 1);
             EXPECT_EQ(SetEyeball, 0);
         }},
        {"the panel toggle", nothing, on([this] { return toggle(); }), {"common pick.mp3"},
         [this] {
             EXPECT_EQ(toggle()->getOpacity(), 150);
             EXPECT_EQ(panel()->getPosition(), stage::Vec2(0.0f, -500.0f));
         }},
        {"the panel toggle while the next page arrow dips",
         [this] {
             // One frame after its tap the arrow is still moving, and the toggle must ignore a tap
             // made then.
             tapBox(pageNext());
             step();
         },
         on([this] { return toggle(); }), {},
         [this] {
             EXPECT_EQ(toggle()->getOpacity(), 255);
             EXPECT_EQ(panel()->getPosition(), stage::Vec2::ZERO);
         }},
        {"nowhere in particular", nothing, [] { return stage::Vec2(600.0f, 700.0f); }, {}, nothing},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        restart();
        bootPastOverlay();
        route.setup();
        // Taken after the setup, so the arrow's own pick sound in the dipping row is not counted
        // against the toggle.
        std::size_t mark = timeline().size();
        tap(route.where());
        advance(0.6f);
        std::vector<std::string> heard = filesPlayed(mark);
        // Any praise will do, but its place among the other sounds is still checked.
        for (std::string& file : heard)
            if (isPraise(file)) file = "*praise";
        EXPECT_EQ(heard, route.sounds);
        route.check();
    }
}

// The taps fall at about 0, 0.3 and 0.6 s. The second is inside the half second and is dropped;
// the third is past it. The dropped tap must not start the lock again, or it would last until
// about 0.8 s and swallow the third.
TEST_F(MakeupTouchTest, APageArrowOrCategoryLocksTouchesForHalfASecond) {
    bootPastOverlay();
    tapBox(categoryButton(2));
    advance(0.3f);
    tapBox(pageNext());
    step();
    EXPECT_TRUE(shown(categoryButton(1))) << "the page stays while touches are off";
    advance(0.3f);
    tapBox(pageNext());
    step();
    EXPECT_TRUE(shown(categoryButton(3)));
}

TEST_F(MakeupTouchTest, WithThePanelDownItsButtonsAnswerWhereTheyAreDrawn) {
    bootPastOverlay();
    // Read before the toggle is tapped, as the box moves with the panel.
    stage::Vec2 up = boxOnScreen(categoryButton(2));
    tapBox(toggle());
    advance(0.3f);
    stage::Vec2 drawn = boxOnScreen(categoryButton(2));
    // The panel drops 500 in its parent's space, which need not be 500 on screen, so only a clear
    // drop is asked for.
    EXPECT_LT(drawn.y, up.y - 300.0f);

    // Where the button stood nothing answers; where it is drawn it does.
    std::size_t mark = timeline().size();
    tap(up);
    advance(0.6f);
    EXPECT_TRUE(filesPlayed(mark).empty());
    EXPECT_FALSE(busy(categoryButton(2)));
    tap(drawn);
    advance(0.6f);
    EXPECT_TRUE(busy(categoryButton(2)));
    EXPECT_EQ(timesPlayed("Select a suitable eye-lenses.mp3"), 1);
    // The toggle stays where it is and brings the panel back.
    tapBox(toggle());
    advance(0.3f);
    EXPECT_EQ(panel()->getPosition(), stage::Vec2::ZERO);
    EXPECT_EQ(toggle()->getOpacity(), 255);
}

TEST_F(MakeupTouchTest, TheEyesFollowADragFromAnywhereAndComeBackOnLift) {
    bootPastOverlay();
    stage::Vec2 rest = eyeball()->getPosition();
    const stage::Vec2 centre{362.04f, 828.48f};
    // One drag starts on a thumbnail and one on open space; the eyes must follow both alike.
    for (stage::Vec2 start : {boxOnScreen(thumb(1, 2)), stage::Vec2(600.0f, 600.0f)}) {
        SCOPED_TRACE(testing::Message() << start.x << ", " << start.y);
        down(start.x, start.y);
        step();
        move(700.0f, 100.0f);
        step();
        // The touch in the scene layer's space, which is squashed about its centre.
        stage::Vec2 touch = makeup()->convertToNodeSpace({700.0f, 100.0f});
        stage::Vec2 moved = eyeball()->getPosition();
        // The shift is the touch's distance from the centre times 0.0025: a touch 400 to the right
        // moves the eyeball 1 to the right.
        EXPECT_NEAR(moved.x, rest.x + (touch.x - centre.x) * 0.0025f, 1e-3f);
        EXPECT_NEAR(moved.y, rest.y + (touch.y - centre.y) * 0.0025f, 1e-3f);
        EXPECT_LT((moved - rest).length(), 3.0f);
        up(700.0f, 100.0f);
        step();
        // One frame after the lift the eyeball is already back, with no slide to wait for.
        EXPECT_EQ(eyeball()->getPosition(), rest);
        advance(0.6f);
    }
}

}  // namespace
}  // namespace game::test
