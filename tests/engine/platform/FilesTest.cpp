/*
 * Checks the file lookup, caching and reading of Files against real folders made afresh for each
 * test. Every test writes its files under a TempFolder, points its own Files object at that root
 * and compares the answers with what was written. The order of calls matters in the cache test,
 * since exists may repeat an earlier answer until a purge or a change of search paths.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/TempFolder.h"
#include "engine/platform/Files.h"

using namespace stage;

namespace {

struct Lookup {
    const char* name;
    const char* expectedFolder;  // "first", "second", or "" for not found
};

// A name lives in the first folder, the second, or both; the folders also hold look-alikes.
constexpr Lookup kLookups[] = {
    {"both.png", "first"},
    {"only second.png", "second"},
    {"shapmoo rub.mp3", "first"},
    {"Shapmoo rub.mp3", ""},          // case matters
    {"shapmoo  rub.mp3", ""},         // so does every space
    {"sub/Wakwup_pillow.png", "second"},
    {"sub", ""},                      // a folder is not a file
    {"", ""},
    {"nowhere.png", ""},
};

}  // namespace

// Both folders hold both.png with different contents, so the returned path shows which folder won.
// The sub folder exists in the first path without the pillow file, so the search has to go on to
// the second.
TEST(Files, ResolvesInSearchOrderByteExact) {
    test::TempFolder root;
    root.write("first/both.png", "1");
    root.write("second/both.png", "2");
    root.write("second/only second.png", "2");
    root.write("first/shapmoo rub.mp3", "1");
    root.write("second/sub/Wakwup_pillow.png", "2");
    std::filesystem::create_directories(root / "first/sub");

    Files files;
    // The second path ends in a slash on purpose: the result must still join folder and name with
    // exactly one.
    files.setSearchPaths({root / "first", root / "second/"});
    for (const Lookup& lookup : kLookups) {
        SCOPED_TRACE(lookup.name);
        std::string expected = *lookup.expectedFolder ? root / lookup.expectedFolder : std::string();
        std::string path = files.fullPath(lookup.name);
        if (expected.empty()) {
            EXPECT_EQ(path, "");
        } else {
            EXPECT_EQ(path, expected + "/" + lookup.name);
        }
        EXPECT_EQ(files.exists(lookup.name), !expected.empty());
    }

    // An absolute name is taken as it is, whatever the search paths.
    std::string absolute = root / "second/both.png";
    EXPECT_EQ(files.fullPath(absolute), absolute);
    EXPECT_EQ(files.fullPath(root / "second/missing.png"), "");
}

TEST(Files, ExistsCacheHoldsUntilPurgedOrPathsChange) {
    test::TempFolder root;
    Files files;
    files.setSearchPaths({root.path()});
    // Asking before the file exists plants a negative answer in the cache.
    EXPECT_FALSE(files.exists("late.png"));
    root.write("late.png", "x");
    EXPECT_FALSE(files.exists("late.png"));      // cached answer
    EXPECT_NE(files.fullPath("late.png"), "");   // fullPath always looks
    files.purgeCache();
    EXPECT_TRUE(files.exists("late.png"));

    std::filesystem::remove(root / "late.png");
    EXPECT_TRUE(files.exists("late.png"));
    // The added folder need not exist: the change of paths alone drops the stale positive answer.
    files.addSearchPath(root / "other");
    EXPECT_FALSE(files.exists("late.png"));
}

TEST(Files, ReadsWholeFilesAndTellsMissingFromEmpty) {
    test::TempFolder root;
    // The explicit length of 7 keeps the bytes after the leading NUL. The line-end bytes would
    // expose any text-mode translation.
    const std::string binary("\x00\x01\xff\n\r\x00z", 7);
    root.write("data.bin", binary);
    root.write("empty.txt", "");
    Files files;
    files.setSearchPaths({root.path()});

    auto bytes = files.readBytes("data.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
    EXPECT_EQ(files.readText("data.bin"), binary);

    auto empty = files.readBytes("empty.txt");
    // An empty file gives a value holding no bytes, while a missing one gives no value at all.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    EXPECT_FALSE(files.readBytes("missing.bin"));
    EXPECT_FALSE(files.readText(""));
}

TEST(Files, WritablePathIsCreatedWhenMissing) {
    test::TempFolder root;
    Files files;
    files.setWritablePath(root / "saves/deeper/");
    EXPECT_EQ(files.writablePath(), root / "saves/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(root / "saves/deeper"));

    std::filesystem::remove_all(root / "saves");
    // Called only for its side effect: asking for the path makes the deleted folders again.
    files.writablePath();
    EXPECT_TRUE(std::filesystem::is_directory(root / "saves/deeper"));
}
