/*
 * Drives a menu with one image item through simulated touches and checks when the item is
 * activated, which of its pictures shows and which touches go on to listeners behind it. The
 * fixture builds the menu in the layer before each test; down, move, up and tap then send touches,
 * and the item's callback appends its sender to a list that the tests count. The touch points are
 * chosen against the item's box, so they must change if its size or position does.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Menu.h"

namespace stage::test {
namespace {

class MenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // 60 × 40 at (100, 100): the box runs from (70, 80) to (130, 120).
        item = MenuItemImage::createWithNodes(pictureSprite(60, 40), pictureSprite(60, 40), pictureSprite(60, 40),
                                              [this](Ref* sender) { activations.push_back(sender); });
        item->setPosition(100, 100);
        menu = Menu::create(item, nullptr);
        // A new menu stands at the window centre. Moving it to zero makes the item's position a
        // window position, so touches can be given in the same numbers.
        menu->setPosition(Vec2::ZERO);
        layer->addChild(menu);
        step();
    }

    // Which of the item's pictures shows.
    std::string shown() const {
        // The first visible picture in this order is the answer: selected, disabled, then normal.
        if (item->getSelectedImage()->isVisible()) return "selected";
        if (item->getDisabledImage()->isVisible()) return "disabled";
        return item->getNormalImage()->isVisible() ? "normal" : "none";
    }

    // Plain pointers into the scene, set again by SetUp for each test.
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    std::vector<Ref*> activations;
};

TEST_F(MenuTest, StandsLikeALayerAtTheWindowCentreUntilMoved) {
    // Never added to a scene, so these are the defaults of create itself: the window's 768 by
    // 1024, and half of that for the position.
    Menu* fresh = Menu::create();
    EXPECT_EQ(fresh->getPosition(), Vec2(384, 512));
    EXPECT_EQ(fresh->getContentSize(), Size(768, 1024));
    EXPECT_TRUE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(item->getContentSize(), Size(60, 40));
    EXPECT_EQ(item->rect(), Rect(70, 80, 60, 40));
}

TEST_F(MenuTest, ReleaseInsideTheItemActivatesItOnceWithItselfAsSender) {
    // The press decides whether the item takes part at all, and the release decides whether it is
    // activated. Sliding off and back therefore counts, while a slide that began outside does not.
    // The corner (70, 80) belongs to the item.
    struct Case {
        const char* what;
        std::vector<std::pair<char, Vec2>> touch;  // d(own), m(ove), u(p)
        std::size_t activations;
    };
    const Case cases[] = {
        {"tap inside", {{'d', {100, 100}}, {'u', {100, 100}}}, 1},
        {"tap on the edge", {{'d', {70, 80}}, {'u', {70, 80}}}, 1},
        {"tap outside", {{'d', {140, 100}}, {'u', {140, 100}}}, 0},
        {"slide off and release", {{'d', {100, 100}}, {'m', {200, 100}}, {'u', {200, 100}}}, 0},
        {"slide off and back", {{'d', {100, 100}}, {'m', {200, 100}}, {'m', {110, 90}}, {'u', {110, 90}}}, 1},
        {"press outside, release inside", {{'d', {200, 100}}, {'m', {100, 100}}, {'u', {100, 100}}}, 0},
    };
    for (const Case& c : cases) {
        // Each case counts its own activations, so the list must not carry over from the one
        // before.
        activations.clear();
        for (auto [phase, at] : c.touch) {
            if (phase == 'd') down(at.x, at.y);
            if (phase == 'm') move(at.x, at.y);
            if (phase == 'u') up(at.x, at.y);
        }
        EXPECT_EQ(activations.size(), c.activations) << c.what;
        if (!activations.empty()) {
            EXPECT_EQ(activations.front(), item) << c.what;
        }
        // Every touch must leave the item unpressed, however it ended; a picture stuck on
        // "selected" would also spoil the next case.
        EXPECT_EQ(shown(), "normal") << c.what;
    }
}

TEST_F(MenuTest, SelectedPictureShowsWhilePressedAndDisabledItemsStayDisabled) {
    down(100, 100);
    EXPECT_EQ(shown(), "selected");
    move(200, 100);
    EXPECT_EQ(shown(), "normal");
    move(100, 100);
    EXPECT_EQ(shown(), "selected");
    up(100, 100);
    EXPECT_EQ(shown(), "normal");

    item->setEnabled(false);
    EXPECT_EQ(shown(), "disabled");
    // The disabled item ignores the tap, so the count stays at the one activation from the release
    // above.
    tap(100, 100);
    EXPECT_TRUE(activations.size() == 1);  // only the press above
    EXPECT_EQ(shown(), "disabled");
}

TEST_F(MenuTest, SwallowsTheTouchesItClaimsOnly) {
    int behind = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch for this listener. It hangs on the layer, which stands
    // behind its child menu, so it is asked only when the menu lets the touch through.
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    tap(100, 100);
    EXPECT_EQ(behind, 0);
    // The menu's own content size covers the whole window, yet this touch passes: a hit on an item
    // is what claims it, not a hit on the menu.
    tap(300, 300);
    EXPECT_EQ(behind, 1);
}

TEST_F(MenuTest, ItemsThatCannotShowAreNotPressed) {
    // Each case pairs a change with its undo, which must run before the next case, or a later tap
    // could fail for an earlier reason.
    struct Case {
        const char* what;
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"item at scale 0", [this] { item->setScale(0); }, [this] { item->setScale(1); }},
        {"menu at scale 0", [this] { menu->setScale(0); }, [this] { menu->setScale(1); }},
        {"item hidden", [this] { item->setVisible(false); }, [this] { item->setVisible(true); }},
        {"layer hidden", [this] { layer->setVisible(false); }, [this] { layer->setVisible(true); }},
        {"menu disabled", [this] { menu->setEnabled(false); }, [this] { menu->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.hide();
        tap(100, 100);
        EXPECT_TRUE(activations.empty()) << c.what;
        c.show();
    }
    // The item works again once everything is undone, so the silent taps above were due to the
    // changes and not to a point that misses the item.
    tap(100, 100);
    EXPECT_EQ(activations.size(), 1u);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // Replaces the recording callback. The menu is taken out of the scene while its own touch is
    // still being handled, so the menu and item must last until that handling returns; the step
    // then runs a frame without them.
    item->setCallback([this](Ref*) { menu->removeFromParent(); });
    tap(100, 100);
    step();
    EXPECT_TRUE(findAll<Menu>().empty());
}

}  // namespace
}  // namespace stage::test
