/*
 * Checks how font names turn into font files, and how text is measured with the opened face. The
 * expected results are file names of Liberation and DejaVu faces, so these fonts must be installed
 * where the tests run. Resolving also depends on the search paths of the shared Files instance,
 * which the fixture saves and restores around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontMeasurer.h"
#include "harness/LogCapture.h"

namespace stage::test {
namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Files::instance() is shared by the whole process, so changed paths would leak into later tests.
// TearDown also runs after a failed ASSERT, which a reset at the end of a test body would not.
class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { savedPaths_ = Files::instance().searchPaths(); }
    void TearDown() override { Files::instance().setSearchPaths(savedPaths_); }

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(FontLibraryTest, NamesTheGameUsesMapToInstalledFacesOfTheFamilyOrCloseFreeOnes) {
    struct Case {
        std::string name, file;
    };
    const Case cases[] = {
        {"arial.ttf", "LiberationSans-Regular.ttf"},
        {"arialbd.ttf", "LiberationSans-Bold.ttf"},
        {"fonts/arial.ttf", "LiberationSans-Regular.ttf"},
        {"Arial Rounded MT Bold", "LiberationSans-Bold.ttf"},
        {"Marker Felt", "DejaVuSans-Bold.ttf"},
        {"StencilStd.otf", "DejaVuSans-Bold.ttf"},
        {"DejaVu Serif", "DejaVuSerif.ttf"},
    };
    LogCapture log;
    FontLibrary& fonts = FontLibrary::instance();
    for (const Case& c : cases) EXPECT_EQ(fileName(fonts.resolve(c.name)), c.file) << c.name;
    // Known names are replaced silently, even where the face is only a near match.
    EXPECT_EQ(log.count(), 0u) << log.joined();
}

TEST_F(FontLibraryTest, AnUnknownFontGetsTheFallbackFaceAndOneLogLine) {
    LogCapture log;
    FontLibrary& fonts = FontLibrary::instance();
    std::string first = fonts.resolve("No Such Face 0x51.ttf");
    std::string again = fonts.resolve("No Such Face 0x51.ttf");
    EXPECT_EQ(fileName(first), "DejaVuSans.ttf");
    EXPECT_EQ(again, first);
    // Two lookups of the same name, one line.
    EXPECT_EQ(log.count(), 1u) << log.joined();
    EXPECT_TRUE(log.has({"font", "No Such Face 0x51.ttf"}));
    EXPECT_NE(fonts.openByName("No Such Face 0x51.ttf", 20), nullptr);
}

TEST_F(FontLibraryTest, TheAssetFolderComesFirst) {
    auto dir = std::filesystem::temp_directory_path() / "font_library_test";
    std::filesystem::create_directories(dir);
    // A monospaced face under the name arial.ttf stands in for a font shipped with the assets.
    std::string mono = FontLibrary::instance().resolve("Liberation Mono");
    ASSERT_FALSE(mono.empty());
    std::filesystem::copy_file(mono, dir / "arial.ttf", std::filesystem::copy_options::overwrite_existing);
    Files::instance().setSearchPaths({dir.string()});
    EXPECT_EQ(FontLibrary::instance().resolve("arial.ttf"), (dir / "arial.ttf").string());
    Files::instance().setSearchPaths({});
    // With the paths cleared, the name must resolve to the installed face again and not to the
    // earlier answer.
    EXPECT_EQ(fileName(FontLibrary::instance().resolve("arial.ttf")), "LiberationSans-Regular.ttf");
    std::filesystem::remove_all(dir);
}

TEST(FontMeasurerTest, FitAgreesWithWidthAndOutlineAddsToBothAxes) {
    TTF_Font* font = FontLibrary::instance().openByName("arial.ttf", 24);
    ASSERT_NE(font, nullptr);
    const std::string text = "Hello world";
    FontMeasurer plain(font, false, 0);
    int width = plain.width(text);
    int height = plain.lineHeight();
    EXPECT_GT(width, 50);
    EXPECT_EQ(plain.fit(text, width), text.size());
    // One pixel less than the full width must cost at least one character.
    EXPECT_LT(plain.fit(text, width - 1), text.size());
    EXPECT_EQ(plain.fit(text, 0), 0u);
    {
        FontMeasurer outlined(font, false, 3);
        // An outline of 3 px adds on both sides: 2 × 3 = 6.
        EXPECT_EQ(outlined.width(text), width + 6);
        EXPECT_EQ(outlined.lineHeight(), height + 6);
        EXPECT_EQ(outlined.fit(text, width + 6), text.size());
    }
    {
        FontMeasurer bold(font, true, 0);
        EXPECT_GT(bold.width(text), width);
    }
    EXPECT_EQ(FontMeasurer(font, false, 0).width(text), width);  // the shared face's style is put back
}

}  // namespace
}  // namespace stage::test
