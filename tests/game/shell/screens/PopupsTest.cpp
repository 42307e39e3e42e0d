#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WebAddresses.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/RateUsPopup.h"
#include "game/shell/UpdateAppPopup.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

using test::FakeLevelLayer;

constexpr const char* kTapSound = "common pick.mp3";
const std::string kStore{web::kStorePage};

// The popups as the level select puts them up, over a level the player could otherwise start.
class PopupsTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        LevelRegistry::instance().addLevel(1, [] { return FakeLevelLayer::createScene(); });
    }

    RateUsPopup* openRateUs() {
        HowManyLevelPlayed = 3;
        screen = bootScreen<LevelScreen>(LevelScreen::createScene());
        return findFirst<RateUsPopup>();
    }
    UpdateAppPopup* openUpdate() {
        host->newVersion = true;
        screen = bootScreen<LevelScreen>(LevelScreen::createScene());
        return findFirst<UpdateAppPopup>();
    }
    bool rated() const { return settings().getBool(RateUsPopup::kRatedKey, false); }

    LevelScreen* screen = nullptr;
};

TEST_F(PopupsTest, FiveStarCountsAsRatedOnlyWhenTheStorePageOpened) {
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        startAfresh();
        settings().remove(RateUsPopup::kRatedKey);
        urls.clear();
        browserOpens = opens;
        RateUsPopup* popup = openRateUs();
        ASSERT_NE(popup, nullptr);
        advance(2.6f);
        tapOn(popup->getFiveStarButton());
        EXPECT_EQ(timesPlayed(kTapSound), 1u);
        EXPECT_TRUE(urls.empty());
        advance(0.35f);
        EXPECT_EQ(urls, std::vector<std::string>{kStore});
        EXPECT_EQ(rated(), opens);
        EXPECT_EQ(findFirst<RateUsPopup>(), nullptr);
    }
}

TEST_F(PopupsTest, LaterClosesTheRatePromptAndKeepsNothing) {
    RateUsPopup* popup = openRateUs();
    ASSERT_NE(popup, nullptr);
    advance(1.2f);
    tapOn(popup->getLaterButton());  // not popped in yet
    EXPECT_EQ(timesPlayed(kTapSound), 0u);
    advance(1.4f);
    tapOn(popup->getLaterButton());
    tapOn(popup->getFiveStarButton());  // a choice is being carried out
    advance(0.35f);
    EXPECT_EQ(findFirst<RateUsPopup>(), nullptr);
    EXPECT_EQ(timesPlayed(kTapSound), 1u);
    EXPECT_TRUE(urls.empty());
    EXPECT_FALSE(rated());
    EXPECT_FALSE(settings().has(RateUsPopup::kRatedKey));
}

TEST_F(PopupsTest, RateUsButtonsAreHitWhereTheyStandInThePopupWhileTheContentWobbles) {
    RateUsPopup* popup = openRateUs();
    ASSERT_NE(popup, nullptr);
    advance(2.1f);  // the content layer at its widest, flattest point
    ASSERT_LT(popup->getContent()->getScaleY(), 0.95f);
    stage::Sprite* later = popup->getLaterButton();
    // Just above the box: on the flattened content the button reaches there, but the box is taken
    // as it stands in the popup.
    stage::Rect box = later->getBoundingBox();
    tapAt(popup, {box.getMidX(), box.getMaxY() + 2.0f});
    EXPECT_EQ(timesPlayed(kTapSound), 0u);
    // Just inside the bottom of the box: below the flattened button, yet a hit.
    box = later->getBoundingBox();
    tapAt(popup, {box.getMidX(), box.getMinY() + 2.0f});
    EXPECT_EQ(timesPlayed(kTapSound), 1u);
    advance(0.35f);
    EXPECT_EQ(findFirst<RateUsPopup>(), nullptr);
    EXPECT_FALSE(rated());
}

// The back key does nothing in either popup; its listener comes on one second in.
TEST_F(PopupsTest, EachPopupsBackKeyListenerComesOnASecondIn) {
    for (bool rateUs : {true, false}) {
        SCOPED_TRACE(rateUs ? "rate us" : "update");
        startAfresh();
        stage::Node* popup = nullptr;
        if (rateUs) {
            RateUsPopup* rate = openRateUs();
            ASSERT_NE(rate, nullptr);
            popup = rate;
            expectOnOneSecondIn(rate->getKeyListener());
        } else {
            UpdateAppPopup* update = openUpdate();
            ASSERT_NE(update, nullptr);
            popup = update;
            expectOnOneSecondIn(update->getKeyListener());
        }
        back();  // the level select beneath leaves for the home menu; the popup does nothing
        EXPECT_TRUE(urls.empty());
        EXPECT_EQ(timesPlayed(kTapSound), 0u);
        EXPECT_NE(popup->getParent(), nullptr);
    }
}

TEST_F(PopupsTest, WhileAPopupStandsTheLevelSelectGetsNoTouch) {
    for (bool rateUs : {true, false}) {
        SCOPED_TRACE(rateUs ? "rate us" : "update");
        startAfresh();
        stage::Layer* popup = rateUs ? static_cast<stage::Layer*>(openRateUs()) : openUpdate();
        ASSERT_NE(popup, nullptr);
        advance(2.6f);
        tapAt(screen, {201.0f, 740.0f});  // level 1's button, beside the popup's buttons
        advance(0.5f);
        EXPECT_EQ(whichLevel, 0);
        EXPECT_EQ(timesPlayed(kTapSound), 0u);
        EXPECT_NE(popup->getParent(), nullptr);
    }
}

TEST_F(PopupsTest, UpdateYesOpensTheStoreAndNoOnlyCloses) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        startAfresh();
        urls.clear();
        UpdateAppPopup* popup = openUpdate();
        ASSERT_NE(popup, nullptr);
        advance(0.2f);
        tapOn(yes ? popup->getYesButton() : popup->getNoButton());  // still at scale 0
        EXPECT_EQ(timesPlayed(kTapSound), 0u);
        advance(1.0f);
        tapOn(yes ? popup->getYesButton() : popup->getNoButton());
        tapOn(yes ? popup->getNoButton() : popup->getYesButton());  // touches are off for 0.5 s
        EXPECT_EQ(timesPlayed(kTapSound), 1u);
        advance(0.3f);
        EXPECT_NE(findFirst<UpdateAppPopup>(), nullptr);
        advance(0.15f);
        EXPECT_EQ(findFirst<UpdateAppPopup>(), nullptr);
        EXPECT_EQ(urls, yes ? std::vector<std::string>{kStore} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game
