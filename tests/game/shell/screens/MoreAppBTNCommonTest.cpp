/*
 * Checks the cross-promotion button on the home menu, whose picture appears only when the host has
 * asked for it and the file is on the device. The tests play the host's part by setting the
 * globals and copying a file to MoreAppPath, then look at the sprite and at what a tap sets off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/shell/MainScreen.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

constexpr const char* kClick = "HostActivity.MoreAppBTNOnClickListenerF()";

class MoreAppBTNCommonTest : public test::ScreensTest {
protected:
    // The host's download arriving on the device.
    void download() {
        // Needs MoreAppPath set and nothing there yet, since copy_file fails on an existing
        // target. That is why the first test removes the picture before downloading it again.
        std::filesystem::copy_file(std::string(STAGE_ASSET_PACK_DIR) + "/Setting_Home.png", MoreAppPath);
    }
};

TEST_F(MoreAppBTNCommonTest, ShowsOnceTheHostAsksAndThePictureIsThere) {
    MoreAppPath = writablePath() + "/more app.png";
    MainScreen* home = bootScreen<MainScreen>(MainScreen::createScene());
    stage::Sprite* picture = home->getMoreButton()->getPicture();
    EXPECT_EQ(picture->getPosition(), (stage::Vec2{100.0f, 50.0f}));

    download();
    advance(0.5f);
    EXPECT_FALSE(picture->isVisible());  // the host has not asked

    std::filesystem::remove(MoreAppPath);
    isMoreAppShowFromService = true;
    advance(0.5f);
    EXPECT_FALSE(picture->isVisible());  // asked, but the file is still on its way
    download();
    // One frame is enough: the button keeps looking for the file after the host has asked.
    step();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getFileName(), MoreAppPath);
    EXPECT_GT(picture->getContentSize().width, 0.0f);
}

TEST_F(MoreAppBTNCommonTest, ATapReachesTheHostAndTheScreenBeneath) {
    MoreAppPath = writablePath() + "/more app.png";
    download();
    isMoreAppShowFromService = true;
    MainScreen* home = bootScreen<MainScreen>(MainScreen::createScene());
    stage::Sprite* picture = home->getMoreButton()->getPicture();
    // Laid over Play, the button lets Play have the same touch.
    picture->setPosition(home->getPlayButton()->getPosition());
    advance(1.2f);
    ASSERT_TRUE(picture->isVisible());
    // A single tap has to give both results: the click reported to the host and the sound of Play
    // from beneath.
    tapOn(picture);
    EXPECT_EQ(host->count(kClick), 1u);
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 1u);
}

}  // namespace
}  // namespace game
