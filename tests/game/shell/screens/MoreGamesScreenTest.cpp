/*
 * Tests the slideshow of promoted games: its dots, its timing, the links it opens and its two ways
 * of closing. Pictures and links come from two separate global lists that may differ in length,
 * and the current slide index selects from both. The tests fill the lists before the boot, let
 * slides pass in steps of kSlide and read the addresses collected in urls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/MoreGamesScreen.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

std::string packPicture(const char* name) { return std::string(STAGE_ASSET_PACK_DIR) + "/" + name; }

const std::vector<std::string> kPictures = {packPicture("Level_1.png"), packPicture("Level_2.png"),
                                            packPicture("Level_3.png"), packPicture("Level_4.png")};
const std::vector<std::string> kLinks = {"https://example.com/1", "https://example.com/2", "https://example.com/3",
                                         "https://example.com/4"};

class MoreGamesScreenTest : public test::ScreensTest {
protected:
    // Takes the first entries of each list, so either count may be 0 but must not exceed the four
    // samples. The lists are filled before the boot because the screen builds its slide and dots
    // from them.
    MoreGamesScreen* open(std::size_t pictures, std::size_t links) {
        MoreAppImgPath.assign(kPictures.begin(), kPictures.begin() + static_cast<long>(pictures));
        MoreAppImgUrl.assign(kLinks.begin(), kLinks.begin() + static_cast<long>(links));
        return bootScreen<MoreGamesScreen>(MoreGamesScreen::createScene());
    }
    // Seconds between slides as the host left them at start-up.
    static constexpr float kSlide = 3.0f;
};

TEST_F(MoreGamesScreenTest, TheDotsStandFortyApartAroundThePanelsMiddle) {
    struct Case {
        std::size_t pictures;
        std::vector<float> offsets;
    };
    // The first dot lies 40 to the left for each whole pair of pictures: 3 / 2 = 1 gives -40, and
    // 4 / 2 = 2 gives -80. An odd row is thus centred, while an even one sits 20 left of the
    // middle.
    const Case cases[] = {{3, {-40.0f, 0.0f, 40.0f}}, {4, {-80.0f, -40.0f, 0.0f, 40.0f}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        MoreGamesScreen* screen = open(c.pictures, c.pictures);
        float middle = screen->getPanel()->getContentSize().width / 2.0f;
        ASSERT_EQ(screen->getDots().size(), c.offsets.size());
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_FLOAT_EQ(screen->getDots()[i]->getPositionX(), middle + c.offsets[i]);
            EXPECT_EQ(screen->getDots()[i]->getFileName(), i == 0 ? "MGPopupSlideDot2.png" : "MGPopupSlideDot1.png");
        }
        EXPECT_EQ(screen->getSlide()->isVisible(), c.pictures > 0);
    }
}

TEST_F(MoreGamesScreenTest, TheSlideshowWrapsAndItsDotFollows) {
    MoreGamesScreen* screen = open(3, 3);
    EXPECT_EQ(screen->getSlide()->getFileName(), kPictures[0]);
    // Three pictures give the indices 0, 1, 2 and then 0 again; the fourth step shows that the
    // show carries on after wrapping.
    const std::size_t expected[] = {1, 2, 0, 1};
    for (std::size_t index : expected) {
        advance(kSlide);
        SCOPED_TRACE(index);
        EXPECT_EQ(screen->getSlideIndex(), index);
        EXPECT_EQ(screen->getSlide()->getFileName(), kPictures[index]);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(screen->getDots()[i]->getFileName(), i == index ? "MGPopupSlideDot2.png" : "MGPopupSlideDot1.png");
    }
}

TEST_F(MoreGamesScreenTest, DownloadAndTheSlideOpenTheShownPicturesLinkWhenItHasOne) {
    struct Case {
        std::size_t pictures;
        std::size_t links;
        int slidesOn;
        bool tapSlide;
        std::vector<std::string> opened;
    };
    // The link is chosen by slide index and is independent of the picture. With one link, slide 0
    // opens it and slide 1 opens nothing. With no pictures the index stays at 0, so a link still
    // opens if there is one.
    const Case cases[] = {
        {3, 3, 1, false, {kLinks[1]}},
        {3, 3, 2, true, {kLinks[2]}},
        {3, 1, 0, false, {kLinks[0]}},
        {3, 1, 1, false, {}},  // more pictures than links
        {3, 1, 1, true, {}},
        {0, 0, 2, false, {}},  // nothing to show at all
        {0, 2, 0, false, {kLinks[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, " << c.links << " links, slide " << c.slidesOn);
        // The collected addresses outlive a boot, so each case empties them first.
        urls.clear();
        MoreGamesScreen* screen = open(c.pictures, c.links);
        // The extra 0.1 s keeps the tap clear of the moment a slide changes: two slides on means
        // 6.1 s.
        advance(kSlide * static_cast<float>(c.slidesOn) + 0.1f);
        tapOn(c.tapSlide ? screen->getSlide() : screen->getDownloadButton());
        EXPECT_EQ(urls, c.opened);
    }
}

TEST_F(MoreGamesScreenTest, AFirstPictureNotYetOnTheDeviceKeepsTheSlideHidden) {
    MoreAppImgPath = {writablePath() + "/not yet downloaded.png", kPictures[1]};
    MoreAppImgUrl = {kLinks[0]};
    MoreGamesScreen* screen = bootScreen<MoreGamesScreen>(MoreGamesScreen::createScene());
    advance(kSlide);
    EXPECT_EQ(screen->getSlide()->getFileName(), kPictures[1]);
    // The second picture is on the device, yet the slide stays hidden: the missing first picture
    // settled that at the start, and later slides do not undo it.
    EXPECT_FALSE(screen->getSlide()->isVisible());
    // Wraps back to slide 0, whose link opens although its picture was never shown.
    advance(kSlide);
    tapOn(screen->getDownloadButton());
    EXPECT_EQ(urls, std::vector<std::string>{kLinks[0]});
}

TEST_F(MoreGamesScreenTest, CloseAndCancelLeaveAsItsOwnSceneAndFromInsideAnotherScreen) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Close");
        MoreGamesScreen* screen = open(2, 2);
        tapOn(cancel ? screen->getCancelButton() : screen->getCloseButton());
        advance(0.2f);
        // As a scene of its own, the screen has nothing beneath it, so closing goes to the level
        // select.
        EXPECT_NE(runningAs<LevelScreen>(), nullptr);

        // Shown over another screen, as a scene node inside its layer.
        stage::Scene* scene = newGameScene();
        stage::Layer* owner = stage::Layer::create();
        scene->addChild(owner);
        bootScreen<stage::Layer>(scene);
        // Kept alive here: removing itself frees it at the end of the frame of the tap.
        stage::RefPtr<stage::Scene> overlay = MoreGamesScreen::createScene();
        // Adding the scene as a child makes it an overlay, and closing must then only take it out
        // of its parent.
        owner->addChild(overlay.get(), 10);
        auto* shown = findFirst<MoreGamesScreen>();
        ASSERT_NE(shown, nullptr);
        tapOn(cancel ? shown->getCancelButton() : shown->getCloseButton());
        // Checked straight after the tap, while the reference held above keeps the overlay valid
        // to ask.
        EXPECT_EQ(overlay->getParent(), nullptr);
        advance(0.2f);
        // The host scene must still be running, which rules out the jump to the level select seen
        // above.
        EXPECT_EQ(runningScene(), scene);
    }
}

}  // namespace
}  // namespace game
