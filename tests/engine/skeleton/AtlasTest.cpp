/*
 * Checks how atlas text becomes pages and regions, and how a region's picture maps to page
 * coordinates. The tests read back pages, regions found by name, and the log. Two spellings of the
 * format come first, then quarter turns, then damaged input, where bad lines are skipped and
 * reported together. A LogCapture has to exist before the parse whose lines it counts.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"

using namespace stage;
using namespace stage::test;

TEST(Atlas, ReadsPagesAndRegionsOfTheOlderForm) {
    RefPtr<Atlas> atlas = heroAtlas();
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.name, "hero.png");
    EXPECT_EQ(page.path, "skeleton/hero.png");  // relative to the atlas file's folder
    EXPECT_EQ(page.width, 16);
    EXPECT_EQ(page.height, 16);
    EXPECT_EQ(page.minFilter, AtlasFilter::Linear);
    EXPECT_EQ(page.wrapX, AtlasWrap::ClampToEdge);
    EXPECT_FALSE(page.pma);
    ASSERT_EQ(atlas->getRegions().size(), 3u);
    const AtlasRegion* hat = atlas->findRegion("hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->degrees, 90);
    EXPECT_EQ(hat->x, 8);
    // Width and height describe the upright picture, not its box on the page: turned by 90
    // degrees, this 8 x 4 region covers 4 x 8 page pixels.
    EXPECT_EQ(hat->width, 8);
    EXPECT_EQ(hat->height, 4);
    // Trimming took 1 pixel off the left and bottom of a 10 x 6 picture, which leaves 10 - 1 - 8 =
    // 1 on the right and 6 - 1 - 4 = 1 at the top.
    EXPECT_EQ(hat->originalWidth, 10);
    EXPECT_EQ(hat->originalHeight, 6);
    EXPECT_EQ(hat->offsetX, 1);
    EXPECT_EQ(hat->offsetY, 1);
    EXPECT_EQ(hat->index, -1);
    EXPECT_EQ(atlas->findRegion("nope"), nullptr);
}

TEST(Atlas, ReadsTheCompactFormWithDefaults) {
    const char* text =
        "page one.png\n"
        "size:64,32\n"
        "filter:MipMapLinearLinear,Linear\n"
        "repeat:xy\n"
        "pma:true\n"
        "eye\n"
        "bounds:2,4,10,6\n"
        "offsets:1,2,14,9\n"
        "rotate:270\n"
        "split:1,2,3,4\n"
        "pad:0,0,1,1\n"
        "wiggle:5,6\n"
        "mouth\n"
        "bounds:20,0,4,4\n"
        "index:3\n"
        "\n"
        "second.png\n"
        "size:8,8\n"
        "nose\n"
        "bounds:0,0,8,8\n";
    // The blank line ends the first page, so second.png is taken as a page name and nose lands on
    // page 1. Without it the name would stand where a region name is expected.
    RefPtr<Atlas> atlas = Atlas::createFromText(text, "");
    ASSERT_EQ(atlas->getPages().size(), 2u);
    const AtlasPage& first = atlas->getPages()[0];
    EXPECT_EQ(first.path, "page one.png");  // names are byte-exact, spaces included
    EXPECT_EQ(first.minFilter, AtlasFilter::MipMapLinearLinear);
    EXPECT_EQ(first.magFilter, AtlasFilter::Linear);
    EXPECT_EQ(first.wrapX, AtlasWrap::Repeat);
    EXPECT_EQ(first.wrapY, AtlasWrap::Repeat);
    EXPECT_TRUE(first.pma);

    const AtlasRegion* eye = atlas->findRegion("eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->page, 0);
    EXPECT_EQ(eye->degrees, 270);
    EXPECT_EQ(eye->originalWidth, 14);
    EXPECT_EQ(eye->originalHeight, 9);
    EXPECT_EQ(eye->splits, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(eye->pads, (std::vector<int>{0, 0, 1, 1}));
    // A property without a field of its own is kept by name. The count of 1 shows that bounds,
    // offsets, rotate, split and pad are not stored here as well.
    ASSERT_EQ(eye->values.size(), 1u);
    EXPECT_EQ(eye->values[0].first, "wiggle");

    const AtlasRegion* mouth = atlas->findRegion("mouth");
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->originalWidth, 4);  // no offsets line: the packed size
    EXPECT_EQ(mouth->index, 3);
    EXPECT_EQ(mouth->degrees, 0);
    EXPECT_EQ(atlas->findRegion("nose")->page, 1);
}

// The picture's corners land on the page where its pixels are, whichever way they were turned.
TEST(Atlas, PageCoordinatesUndoTheTurn) {
    // Three corners are enough to tell a turn from a mirror image, which two could not.
    struct Case {
        int degrees;
        Tex2F topLeft, topRight, bottomLeft;
    };
    // A 4 x 2 picture at (8, 0) on a 16 x 16 page: turned a quarter, its box is 2 wide and 4 tall.
    const Case cases[] = {
        {0, {8 / 16.f, 0}, {12 / 16.f, 0}, {8 / 16.f, 2 / 16.f}},
        {90, {8 / 16.f, 4 / 16.f}, {8 / 16.f, 0}, {10 / 16.f, 4 / 16.f}},
        {270, {10 / 16.f, 0}, {10 / 16.f, 4 / 16.f}, {8 / 16.f, 0}},
    };
    AtlasPage page;
    page.width = page.height = 16;
    for (const Case& c : cases) {
        AtlasRegion region;
        region.x = 8;
        region.width = 4;
        region.height = 2;
        region.degrees = c.degrees;
        // fx and fy are fractions of the upright picture, from its top left. At 90 degrees (0, 0)
        // lies at pixel (8, 4), and going right in the picture goes up the page to (8, 0).
        auto expect = [&](float fx, float fy, Tex2F want) {
            Tex2F uv = region.pageUV(fx, fy, page);
            EXPECT_FLOAT_EQ(uv.u, want.u) << c.degrees << " at " << fx << "," << fy;
            EXPECT_FLOAT_EQ(uv.v, want.v) << c.degrees << " at " << fx << "," << fy;
        };
        expect(0, 0, c.topLeft);
        expect(1, 0, c.topRight);
        expect(0, 1, c.bottomLeft);
    }
}

// A damaged atlas makes one line, whatever it holds.
TEST(Atlas, SkipsLinesItCannotReadWithOneLogLine) {
    LogCapture log;
    RefPtr<Atlas> atlas = Atlas::createFromText(
        "size: 4, 4\n"   // before any page
        "p.png\n"
        "size: big, 4\n"
        "r\n"
        "xy: 1\n"
        "rotate: 45\n"
        "size: -3, 2\n",
        "", "bad.atlas");
    ASSERT_EQ(atlas->getPages().size(), 1u);
    // A rejected line leaves its field at the default, so the good 4 in "big, 4" does not rescue
    // the width.
    EXPECT_EQ(atlas->getPages()[0].width, 0);
    ASSERT_EQ(atlas->getRegions().size(), 1u);
    const AtlasRegion& region = atlas->getRegions()[0];
    EXPECT_EQ(region.x, 0);
    EXPECT_EQ(region.degrees, 0);
    EXPECT_EQ(region.width, 0);
    ASSERT_EQ(log.count(), 1u) << log.joined();
    EXPECT_TRUE(log.has({"bad.atlas", "5 lines", "line 1: a property before any page"}));
    EXPECT_TRUE(Atlas::createFromText("", "")->getPages().empty());

    // Text from the file is quoted escaped and cut.
    LogCapture damaged;
    // The bad line holds two control bytes and 500 letters, so it tests escaping and cutting at
    // once. It is the third line, counted from 1.
    Atlas::createFromText("p.png\nr\nxy: \x01\x1b[2J" + std::string(500, 'z') + "\n", "", "damaged.atlas");
    ASSERT_EQ(damaged.count(), 1u) << damaged.joined();
    const std::string line = damaged.lines()[0];
    EXPECT_NE(line.find("line 3: cannot read \"xy: \\x01\\x1b[2Jzz"), std::string::npos) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_LT(line.size(), 200u);
}
