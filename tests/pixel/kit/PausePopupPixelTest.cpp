// The pause popup over level 1, drawn through the GL renderer: its frame, its Yes button and the
// cross-promotion picture the host pushed show at full brightness above the popup's own dimming of
// the scene, whatever z orders the scene beneath uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/core/NativeCallbacks.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/levels/morning/WakeupFixture.h"
#include "pixel/GlTestContext.h"

namespace game::test {
namespace {

using stage::Color4B;
using stage::test::colorNear;
using stage::test::pixelAt;

const Color4B kHostPictureColour(30, 200, 120, 255);

class PausePopupPixelTest : public WakeupFixture {
protected:
    void SetUp() override {
        WakeupFixture::SetUp();
        renderer_ = stage::test::useDesignFrameRenderer();
        ASSERT_NE(renderer_, nullptr) << "no OpenGL 3.3 context: " << stage::GlWindow::lastError();
    }
    void TearDown() override {
        renderer_ = nullptr;
        WakeupFixture::TearDown();
    }

    // The frame the last step drew; design points are pixels.
    stage::Image screen() const { return stage::test::lastFrame(*renderer_); }

    // A picture file the host could have downloaded.
    std::string hostPicture() const {
        stage::Image picture;
        picture.width = picture.height = 90;
        picture.premultiplied = true;
        for (int i = 0; i < picture.width * picture.height; ++i)
            picture.rgba.insert(picture.rgba.end(), {kHostPictureColour.r, kHostPictureColour.g, kHostPictureColour.b, 255});
        std::string path = writablePath() + "/more app.png";
        EXPECT_TRUE(picture.savePng(path));
        return path;
    }

    // Where a point of the sprite's content shows.
    static Color4B onScreen(const stage::Image& image, const stage::Node* sprite, stage::Vec2 point) {
        stage::Vec2 at = sprite->convertToWorldSpace(point);
        return pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // The stand-in picture's own pixel at a point of its content (y up).
    static Color4B inPicture(const std::string& file, stage::Vec2 point) {
        auto bytes = stage::Files::instance().readBytes(file);
        EXPECT_TRUE(bytes.has_value()) << file;
        auto picture = bytes ? stage::Image::decode(*bytes) : std::nullopt;
        EXPECT_TRUE(picture.has_value()) << file;
        if (!picture) return {};
        return pixelAt(*picture, static_cast<int>(point.x), static_cast<int>(point.y));
    }

    stage::GlRenderer* renderer_ = nullptr;  // owned by the director
};

TEST_F(PausePopupPixelTest, FrameButtonsAndHostPictureShowAtFullBrightnessOverTheDimmedScene) {
    bootWakeup();
    advance(0.5f);
    skipCard();
    advance(1.0f);
    native::isMoreAppShowFromService(true);
    native::getMorePath(hostPicture());
    // Left of the popup's frame, where only the level and the dimming show.
    const stage::Vec2 beside{12.0f, 500.0f};
    Color4B before = pixelAt(screen(), static_cast<int>(beside.x), static_cast<int>(beside.y));

    tapBox(pauseButton());
    advance(1.0f);
    ExitPopUp1* popup = layerChild<ExitPopUp1>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getMoreButton(), nullptr);
    stage::Sprite* morePicture = popup->getMoreButton()->getPicture();
    ASSERT_TRUE(morePicture->isVisible()) << "the host's picture was not taken up";
    stage::Node* frame = findByFile("Exit_Popup.png");
    ASSERT_NE(frame, nullptr);
    stage::Image image = screen();

    const struct {
        const char* what;
        const stage::Node* node;
        const char* file;
        stage::Vec2 point;  // in the node's content, clear of its captions and of the stand-in's lettering
    } standIns[] = {
        {"frame, lower left", frame, "Exit_Popup.png", {30, 30}},
        {"frame, upper right", frame, "Exit_Popup.png", {470, 330}},
        {"Yes button", popup->getYesButton(), "Exit_PopupBtn.png", {10, 8}},
    };
    for (const auto& s : standIns) {
        SCOPED_TRACE(s.what);
        Color4B picture = inPicture(s.file, s.point);
        ASSERT_GT(std::max({picture.r, picture.g, picture.b}), 128) << "a point of the stand-in's light fill";
        EXPECT_TRUE(colorNear(onScreen(image, s.node, s.point), picture, 3));
    }
    stage::Size moreSize = morePicture->getContentSize();
    EXPECT_TRUE(colorNear(onScreen(image, morePicture, {moreSize.width / 2, moreSize.height / 2}), kHostPictureColour, 3))
        << "the cross-promotion picture, above the frame";

    // Two half-black copies of the dimming picture: a quarter of the scene's light is left.
    Color4B dimmed = pixelAt(image, static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_TRUE(colorNear(dimmed, Color4B(before.r / 4, before.g / 4, before.b / 4, 255), 3));
}

}  // namespace
}  // namespace game::test
