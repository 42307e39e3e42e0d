// The creation routine of a level scene, its pause button by row, the tall-screen rule and the
// listener switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSceneFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace game::test {
namespace {

using stage::AudioCall;

TEST_F(LevelSceneTest, CreationRoutineRunsItsStepsInOrder) {
    TestLevel* scene = bootLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_GE(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0], "mainScreenFalse");
    EXPECT_EQ(host->calls[1], "hideMore");
    ASSERT_FALSE(audio().calls().empty());
    // Music has to be the very first audio call, and looped; the opening line follows about a
    // second later.
    EXPECT_EQ(audio().calls().front().op, AudioCall::Op::PlayMusic);
    EXPECT_EQ(audio().calls().front().file, "Test level music.mp3");
    EXPECT_TRUE(audio().calls().front().loop);
    // The pause button comes after the content, so it draws above equal z.
    EXPECT_EQ(scene->getChildren().back(), scene->getPauseButton());
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
    EXPECT_TRUE(scene->touchesOn());
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());

    // The two waits straddle the first second, 0.95 s and then 1.05 s in total: the opening line
    // and the back key must both be off before it and on after it.
    advance(0.95f);
    EXPECT_EQ(effectCount("Test opening line.mp3"), 0);
    EXPECT_FALSE(scene->backKeyOn());
    advance(0.1f);
    EXPECT_EQ(effectCount("Test opening line.mp3"), 1);
    EXPECT_TRUE(scene->backKeyOn());
}

// A layer of the row, built but not shown (its nodes are placed at creation).
TestLevel* levelOf(const LevelVariant& row) {
    // useRow() keeps only a pointer, so the row must outlive the layer; a static does. Each call
    // overwrites it, so work with one layer at a time and do not hold on to an earlier one.
    static LevelVariant kept;
    kept = row;
    TestLevel::useRow(&kept);
    stage::Scene* scene = TestLevel::createScene();
    return dynamic_cast<TestLevel*>(scene->getChildren().front());
}

// One row's expected button. The z belongs to whichever node stands directly in the layer, which
// is not the button itself when the button is a menu item.
struct PauseButtonCase {
    LevelClass row;
    stage::Vec2 place;  // in the layer (the menu's space for the menu item)
    int z;
};

TEST_F(LevelSceneTest, PauseButtonStandsWhereItsRowPutsIt) {
    const PauseButtonCase cases[] = {
        {LevelClass::Wakeup_View, {60.0f, 1090.0f}, 100},    {LevelClass::IntroView, {56.0f, 1090.0f}, 10},
        {LevelClass::plane_throw, {60.0f, 996.42f}, 100},    {LevelClass::SpaView, {60.0f, 1092.0f}, 1000},
        {LevelClass::Makeup_View, {100.0f, 1092.0f}, 10000}, {LevelClass::DressupView, {262.0f, 1091.0f}, 0},
    };
    for (const PauseButtonCase& c : cases) {
        SCOPED_TRACE(levelVariant(c.row).className);
        TestLevel* scene = levelOf(levelVariant(c.row));
        stage::Node* button = scene->getPauseButton();
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getPositionX(), c.place.x, 1e-3f);
        EXPECT_NEAR(button->getPositionY(), c.place.y, 1e-3f);
        // DressupView's button is an item inside a menu, so the menu is the layer's child and
        // carries the z (0 here). For the other rows the button itself is that child.
        bool menuItem = c.row == LevelClass::DressupView;
        stage::Node* standing = menuItem ? button->getParent() : button;
        EXPECT_EQ(standing->getParent(), scene);
        EXPECT_EQ(standing->getLocalZOrder(), c.z);
        if (menuItem)
            EXPECT_NE(dynamic_cast<stage::MenuItemImage*>(button), nullptr);
        else
            EXPECT_EQ(button->getSourceFileName(), "Setting_Level.png");
    }
}

TEST_F(LevelSceneTest, TheSceneHasPhysicsOnlyWhereTheRowAsks) {
    for (LevelClass rowClass : {LevelClass::BasketBall, LevelClass::ClassView}) {
        SCOPED_TRACE(levelVariant(rowClass).className);
        TestLevel* layer = levelOf(levelVariant(rowClass));
        // levelOf() took the layer from the scene's own children, so its parent is that scene and
        // the static cast holds.
        auto* scene = static_cast<stage::Scene*>(layer->getParent());
        EXPECT_EQ(scene->isPhysicsScene(), rowClass == LevelClass::BasketBall);
        // Both stand on their bottom edge like every scene of the game.
        EXPECT_EQ(scene->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));
    }
}

TEST_F(LevelSceneTest, LandscapeWindowTurnsTheTallRuleOnlyWhereTheRowTestsIt) {
    // Set before any layer is made, because the layer's scale is settled at creation.
    director().setFrameSize(1024.0f, 768.0f);
    director().setDesignResolutionSize(1024.0f, 768.0f);
    struct Case {
        LevelClass row;
        float scaleX, scaleY;
    };
    // Get_ready tests the window's shape: the first test of this file, whose row is built on
    // Get_ready, sees 1.0 by 0.8, and here the two factors swap to 0.8 by 1.0. IntroView does not
    // test it and keeps 1.0 by 0.8.
    for (Case c : {Case{LevelClass::Get_ready, 0.8f, 1.0f}, Case{LevelClass::IntroView, 1.0f, 0.8f}}) {
        SCOPED_TRACE(levelVariant(c.row).className);
        TestLevel* layer = levelOf(levelVariant(c.row));
        EXPECT_FLOAT_EQ(layer->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(layer->getScaleY(), c.scaleY);
    }
}

TEST_F(LevelSceneTest, BackKeyDoesNothingBeforeOrAfterTheFirstSecond) {
    // No reminder tick, no opening line and no idle skeleton: with these silent, a new audio call
    // or child after the key press could only come from the key.
    LevelVariant row = TestLevel::row(IdleTick::None);
    row.startVocalDelay = kNoStartVocal;
    row.idle[0] = {};
    TestLevel* scene = bootLevel(row);
    std::size_t children = scene->getChildrenCount();
    // The waits add up, so the first press falls at 0.5 s, while the key is off, and the second at
    // about 1.5 s, when it is on.
    for (float wait : {0.5f, 1.0f}) {
        advance(wait);
        std::size_t calls = audio().calls().size();
        back();
        step();
        EXPECT_EQ(level(), scene);
        EXPECT_EQ(scene->getChildrenCount(), children);
        EXPECT_EQ(audio().calls().size(), calls);
    }
    // Shows that the second press did reach an enabled listener and still changed nothing.
    EXPECT_TRUE(scene->backKeyOn());
}

TEST_F(LevelSceneTest, TouchMethodReplacesAPendingSwitchOn) {
    TestLevel* scene = bootLevel();
    // On the time line of this test the first call would switch touches on at 1.0 s. The second,
    // made at 0.5 s, moves that to 1.5 s. The tap at 1.25 s is therefore lost, which it would not
    // be if the first switch were still pending, and the tap at 1.6 s counts.
    scene->TouchMethod(1.0f);
    EXPECT_FALSE(scene->touchesOn());
    advance(0.5f);
    scene->TouchMethod(1.0f);
    advance(0.75f);
    tap(600.0f, 200.0f);
    EXPECT_EQ(scene->touchesBegan, 0);
    advance(0.35f);
    tap(600.0f, 200.0f);
    EXPECT_EQ(scene->touchesBegan, 1);
}

}  // namespace
}  // namespace game::test
