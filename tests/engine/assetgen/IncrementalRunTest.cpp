// Stamps: a run redoes only what changed and removes only what it made and no manifest lists.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ExternalTool.h"
#include "Generator.h"
#include "ScratchFolder.h"

namespace assetgen {
namespace {

using testing::ScratchFolder;
using Names = std::vector<std::string>;

// Each test gets its own folder that lasts for the whole test, so a later run() finds the output
// and the stamps that earlier runs left behind.
class IncrementalRun : public ::testing::Test {
protected:
    // Uses EXPECT because gtest's ASSERT macros only work in functions that return void. The
    // message checks for an empty list first, since front() on an empty vector is undefined.
    RunReport run() {
        RunReport report = generatePack({folder_.path() / "out", {folder_.path() / "in"}, 2});
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front());
        return report;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / "out" / name); }

    ScratchFolder folder_;
};

TEST_F(IncrementalRun, SecondRunMakesNothingAndAChangeRemakesOnlyItsFile) {
    folder_.write("in/a.manifest", "picture \"a.png\" 20x20\npicture \"b.png\" 30x30\n");
    folder_.write("in/b.manifest", "skeleton \"s.json\" slots=x,y\neffect \"e.mp3\" 0.1\n");
    EXPECT_EQ(run().generated, (Names{"a.png", "b.png", "e.mp3", "s.atlas", "s.json", "s.png"}));

    const RunReport again = run();
    EXPECT_TRUE(again.generated.empty());
    EXPECT_TRUE(again.removed.empty());
    // Four, although six files were made: the number fits the manifest entries, where s.json,
    // s.atlas and s.png belong to one skeleton.
    EXPECT_EQ(again.upToDate, 4u);

    // Spacing and comments are not content.
    folder_.write("in/a.manifest", "# pictures\npicture  \"a.png\"   20x20\npicture \"b.png\" 31x30\n");
    EXPECT_EQ(run().generated, (Names{"b.png"}));

    // A deleted file is made again.
    std::filesystem::remove(folder_.path() / "out" / "s.atlas");
    // The skeleton's three files are remade together even though only one of them is gone.
    EXPECT_EQ(run().generated, (Names{"s.atlas", "s.json", "s.png"}));
}

TEST_F(IncrementalRun, RemovesOnlyFilesItMadeThatNoManifestListsAnyMore) {
    folder_.write("in/a.manifest", "picture \"a.png\" 20x20\nskeleton \"s.json\" page=\"s page.png\"\n");
    run();
    // Written by the test itself, so no run made it and no manifest lists it.
    folder_.write("out/mine.png", "not the generator's");

    folder_.write("in/a.manifest", "skeleton \"s.json\" page=\"s sheet.png\"\n");
    const RunReport report = run();
    EXPECT_EQ(report.removed, (Names{"a.png", "s page.png"}));
    // The skeleton line has a new page name, so s.json and s.atlas are remade along with the page.
    EXPECT_EQ(report.generated, (Names{"s sheet.png", "s.atlas", "s.json"}));
    EXPECT_FALSE(exists("a.png"));
    EXPECT_TRUE(exists("mine.png"));
    EXPECT_EQ(folder_.read("out/pack-index.txt"), "page\ts sheet.png\natlas\ts.atlas\nskeleton\ts.json\n");
}

TEST_F(IncrementalRun, MalformedManifestTouchesNothing) {
    folder_.write("in/a.manifest", "picture \"a.png\" 20x20\n");
    run();
    folder_.write("in/a.manifest", "picture \"b.png\" 20x\n");
    // Calls generatePack directly because run() expects success.
    const RunReport report = generatePack({folder_.path() / "out", {folder_.path() / "in"}, 1});
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].find((folder_.path() / "in" / "a.manifest").string() + ":1: size must be WxH"), 0u)
        << report.errors[0];
    // The manifest no longer lists a.png, but a run with a parse error must not go on to removing
    // files.
    EXPECT_TRUE(exists("a.png"));
}

// Restores PATH when the test ends, so later tests find the tools again.
struct PathOverride {
    // Members are initialised before the constructor body runs, so this holds the old value by the
    // time setenv replaces it.
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit PathOverride(const char* path) { setenv("PATH", path, 1); }
    ~PathOverride() { setenv("PATH", saved.c_str(), 1); }
};

TEST_F(IncrementalRun, WithoutEncodersSoundsAreWavWithOneWarningAndComeBackAsMp3) {
    if (!toolOnPath("lame")) GTEST_SKIP() << "needs lame to compare";
    folder_.write("in/a.manifest", "effect \"a.mp3\" 0.1\neffect \"b.mp3\" 0.1\nvoice \"Hi there.mp3\"\n");
    {
        // Lives only in this block, so PATH is back before the next run.
        PathOverride noTools("/nonexistent");
        const RunReport report = run();
        EXPECT_EQ(report.warnings.size(), 2u);   // lame, espeak-ng: once each, not once per file
        // WAV data starts with RIFF. The file keeps its .mp3 name, so only the content shows which
        // format was written.
        EXPECT_EQ(folder_.read("out/a.mp3").rfind("RIFF", 0), 0u);
        EXPECT_EQ(folder_.read("out/Hi there.mp3").rfind("RIFF", 0), 0u);
    }
    // The stamp knew they were stand-ins for the stand-ins.
    EXPECT_EQ(run().generated, (Names{"Hi there.mp3", "a.mp3", "b.mp3"}));
    EXPECT_NE(folder_.read("out/a.mp3").rfind("RIFF", 0), 0u);
}

}  // namespace
}  // namespace assetgen
