/*
 * Checks how text, links, paths and picture files from the host are turned into values the game
 * can use. Unusable text becomes zero and an unusable list entry becomes an empty string, so lists
 * keep their length and order. A picture is judged by the file as it is at the time of the call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/NativeCallbacks.h"
#include "harness/TempFolder.h"

namespace game::native {
namespace {

TEST(HostValuesTest, LeadingIntegerReadsLikeAtoiButRefusesOverflow) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading whitespace and one sign are accepted, then digits up to the first other character.
    // One step past either end of int, such as 2147483648, gives 0 and neither wraps nor stops at
    // the limit.
    const Case cases[] = {
        {"50", 50},
        {"  90px", 90},
        {"+7", 7},
        {"-12", -12},
        {"007", 7},
        {"", 0},
        {"px50", 0},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"12 34", 12},
        {"\t\n3", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingInteger(c.text), c.value) << '"' << c.text << '"';
}

// Six entries go in and six come out, so an index still means the same item in a matching list.
TEST(HostValuesTest, LinksAreKeptOnlyAsWebAddressesInTheirPlace) {
    std::vector<std::string> urls = {"https://example.com/a", "javascript:alert(1)", "", "http://example.com/b",
                                     "file:///etc/passwd", "https://exa mple.com"};
    EXPECT_EQ(keptLinks(urls), (std::vector<std::string>{"https://example.com/a", "", "", "http://example.com/b",
                                                         "", ""}));
}

// A newline or a length of 5000 empties the entry, while a plain space is accepted.
TEST(HostValuesTest, PathsWithControlCharactersOrNoLengthAreDroppedInTheirPlace) {
    std::vector<std::string> paths = {"/data/a.png", "", std::string("/data/b\n.png"), std::string(5000, 'x'),
                                      "/data/c d.png"};
    EXPECT_EQ(keptPaths(paths), (std::vector<std::string>{"/data/a.png", "", "", "", "/data/c d.png"}));
}

TEST(HostValuesTest, APictureIsUsableOnlyAsAnExistingRegularFileOfSaneSize) {
    stage::test::TempFolder folder;
    std::string picture = folder.write("promo.png", "PNG");
    std::string empty = folder.write("empty.png", "");
    std::string huge = folder.write("huge.png", "x");
    // Stretches the one-byte file to a single byte over the limit, without the test having to
    // write that much data.
    std::filesystem::resize_file(huge, kMaxPictureBytes + 1);
    std::filesystem::create_directory(folder / "dir.png");

    EXPECT_TRUE(isUsableHostPicture(picture));
    EXPECT_FALSE(isUsableHostPicture(empty));
    EXPECT_FALSE(isUsableHostPicture(huge));
    EXPECT_FALSE(isUsableHostPicture(folder / "dir.png"));
    EXPECT_FALSE(isUsableHostPicture(folder / "not-yet-downloaded.png"));
    EXPECT_FALSE(isUsableHostPicture(""));

    // Asked again once the download has finished.
    folder.write("not-yet-downloaded.png", "PNG");
    EXPECT_TRUE(isUsableHostPicture(folder / "not-yet-downloaded.png"));
}

}  // namespace
}  // namespace game::native
