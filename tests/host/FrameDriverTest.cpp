// Which frames reach the screen: all of them, or when drawing only for shots, the frames a shot is
// taken from and the run's last. Every frame is drawn into the renderer either way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"
#include "host/CommandLine.h"
#include "host/FrameDriver.h"
#include "host/ReplayPlayer.h"
#include "host/RunLoops.h"
#include "host/TouchInput.h"

namespace {

using stage::Director;

// Notes, frame by frame, whether the screen was to be drawn and how many commands came; its
// screen is a single pixel, so shots can be saved.
class ScreenLog : public stage::test::RecordingRenderer {
public:
    struct Frame {
        bool drawn = false;
        std::size_t commands = 0;
    };
    void setScreenDiscarded(bool discarded) override { discarded_ = discarded; }
    void endFrame() override {
        RecordingRenderer::endFrame();
        frames.push_back({!discarded_, commandsLastFrame()});
    }
    std::optional<stage::Image> readFramebuffer() override {
        stage::Image pixel;
        pixel.width = pixel.height = 1;
        pixel.rgba = {0, 0, 0, 255};
        return pixel;
    }

    std::vector<Frame> frames;

private:
    bool discarded_ = false;
};

class FrameDriverTest : public stage::test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        auto renderer = std::make_unique<ScreenLog>();
        screen = renderer.get();
        Director::getInstance()->setRenderer(std::move(renderer));
        stage::Scene* scene = boot(stage::Scene::create());
        scene->addChild(stage::Sprite::create("pictures/box 40x20.png"));
    }

    std::unique_ptr<host::ReplayPlayer> player(const std::string& script) {
        host::ReplayParseResult parsed = host::parseReplay(script, "play.txt");
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return std::make_unique<host::ReplayPlayer>(parsed.commands, "play.txt", input, shots.path());
    }

    // The numbers of the frames that reached the screen, counting from 1.
    std::vector<int> drawnFrames() const {
        std::vector<int> drawn;
        for (std::size_t i = 0; i < screen->frames.size(); ++i) {
            if (screen->frames[i].drawn) drawn.push_back(static_cast<int>(i) + 1);
            EXPECT_EQ(screen->frames[i].commands, 1u) << "frame " << i + 1 << " was not drawn into the renderer";
        }
        return drawn;
    }

    ScreenLog* screen = nullptr;
    host::TouchInput input{nullptr};
    stage::test::TempFolder shots{"frame-driver"};
};

TEST_F(FrameDriverTest, DrawingForShotsReachesTheScreenOnlyForAShotAndTheLastFrame) {
    auto replay = player("0.1 shot first\n+0.1 shot second\n");
    host::FrameDriver driver(nullptr, replay.get(), nullptr, host::DrawMode::Shots);
    for (int frame = 1; frame <= 20; ++frame) driver.frame(1.0f / 60.0f, frame == 20);
    ASSERT_FALSE(replay->failed()) << replay->error();
    // A line is due once the time the last frame reached comes within a frame of it.
    EXPECT_EQ(drawnFrames(), (std::vector<int>{7, 13, 20}));
}

TEST_F(FrameDriverTest, DrawingEveryFrameReachesTheScreenEachTime) {
    host::FrameDriver driver(nullptr, nullptr, nullptr, host::DrawMode::Every);
    for (int frame = 1; frame <= 3; ++frame) driver.frame(1.0f / 60.0f);
    EXPECT_EQ(drawnFrames(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameDriverTest, AHeadlessRunDrawsItsLastFrameWhetherTheLimitOrTheReplayEndsIt) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* script;  // "" for none
        std::size_t frames;
    };
    const Case cases[] = {
        {"--until", {"--headless", "--draw", "shots", "--until", "0.5"}, "", 30},
        // Down on frame 16 (starting at 0.25 s), up on 17, and one frame more so that it is seen.
        {"the replay's end", {"--headless", "--draw", "shots"}, "0.25 tap 10 10\n", 18},
    };
    for (const Case& c : cases) {
        if (&c != cases) {  // a fresh director: game time from 0
            TearDown();
            SetUp();
        }
        host::CommandLineResult parsed = host::parseCommandLine(c.arguments);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        std::unique_ptr<host::ReplayPlayer> replay = *c.script ? player(c.script) : nullptr;
        host::FrameDriver driver(nullptr, replay.get(), nullptr, parsed.options.draw);
        host::RunContext run{parsed.options, driver, input, replay.get(), nullptr};
        host::runHeadless(run);
        ASSERT_EQ(screen->frames.size(), c.frames) << c.what;
        EXPECT_EQ(drawnFrames(), (std::vector<int>{static_cast<int>(c.frames)})) << c.what;
    }
}

}  // namespace
