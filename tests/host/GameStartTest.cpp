// What the program makes of its options before the game starts: the window it opens.
#include <gtest/gtest.h>

#include "host/CommandLine.h"
#include "host/GameStart.h"

namespace {

TEST(GameStart, TheWindowHasTheSizeAskedForAndTheSurfaceTheGameAsksFor) {
    host::Options options;
    options.windowWidth = 400;
    options.windowHeight = 600;
    options.headless = true;
    stage::GlWindowConfig config = host::windowConfigFor(options);
    EXPECT_EQ(config.width, 400);
    EXPECT_EQ(config.height, 600);
    EXPECT_TRUE(config.headless);
    const stage::GlContextAttributes& surface = config.attributes;
    EXPECT_EQ(surface.redBits, 8);
    EXPECT_EQ(surface.greenBits, 8);
    EXPECT_EQ(surface.blueBits, 8);
    EXPECT_EQ(surface.alphaBits, 8);
    EXPECT_EQ(surface.depthBits, 24);
    EXPECT_EQ(surface.stencilBits, 8);
    EXPECT_EQ(surface.samples, 0);
}

}  // namespace
