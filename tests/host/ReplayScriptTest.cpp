/*
 * Gives replay texts to parseReplay() and checks either the commands or the error it returns; no
 * game or clock runs. A good text yields commands in the order of its lines, with times, numbers
 * and names split out but relative times not yet added up. A bad line yields one message that
 * starts with the file name and the line number, and no commands. The run options come from the
 * same text through a separate call, replayRunOptions(), which reads a comment that the parser
 * skips.
 */
#include <gtest/gtest.h>

#include "host/ReplayScript.h"

using host::parseReplay;
using host::ReplayCommand;
using Kind = ReplayCommand::Kind;

TEST(ReplayScript, ParsesEveryCommandWithTimesQuotesAndComments) {
    const char* text =
        "# a playthrough\n"
        "1.5 tap 384 512\n"
        "+0.25 drag 10 20 30 40 0.5   # swipe\n"
        "3 tapon \"bath View.json\" 2\n"
        "+1 tapon Wakwup_pillow.png\n"
        "\n"
        "4 wait-scene Wakeup_View\n"
        "+2 shot end.png\n"
        "5 host getMoreAppImgPath \"my pic.png\" https://example.com\n"
        "6 back\n"
        "6 background\n"
        "7 foreground\n"
        "8 down 1 2\n8 move 3 4\n8 up 5 6\n";
    auto result = parseReplay(text, "play.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    // Fifteen lines less the opening comment and the blank one.
    ASSERT_EQ(result.commands.size(), 13u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(c[0].time, 1.5);
    EXPECT_FALSE(c[0].relative);
    EXPECT_EQ(c[0].numbers, (std::vector<float>{384, 512}));
    // The parser only marks the time as relative; what it counts from is known when the replay
    // plays.
    EXPECT_TRUE(c[1].relative);
    // Two points and a duration; the comment at the end of the line adds nothing.
    EXPECT_EQ(c[1].numbers.size(), 5u);
    EXPECT_EQ(c[2].name, "bath View.json");
    EXPECT_EQ(c[2].index, 2);
    // Zero stands for no number given, which is why a written 0 is refused as a node number.
    EXPECT_EQ(c[3].index, 0);
    EXPECT_EQ(c[4].kind, Kind::WaitScene);
    EXPECT_EQ(c[4].name, "Wakeup_View");
    EXPECT_EQ(c[5].kind, Kind::Shot);
    EXPECT_EQ(c[6].name, "getMoreAppImgPath");
    EXPECT_EQ(c[6].args, (std::vector<std::string>{"my pic.png", "https://example.com"}));
    EXPECT_EQ(c[7].kind, Kind::Back);
    EXPECT_EQ(c[12].kind, Kind::Up);
    // Blank and comment lines count, so the number matches what an editor shows.
    EXPECT_EQ(c[12].line, 15);
}

TEST(ReplayScript, BadLinesNameTheFileAndLine) {
    struct Case { const char* text; const char* error; };
    // The messages are compared whole, so a change of wording in the parser has to be made here
    // too. Several inputs read as valid floats and are refused all the same, such as nan, -1 as a
    // time and 1e300.
    const Case cases[] = {
        {"1 tap 1 2\n2 jump 3 4\n", "f.txt:2: unknown command \"jump\""},
        {"x tap 1 2\n", "f.txt:1: bad time \"x\""},
        {"-1 tap 1 2\n", "f.txt:1: bad time \"-1\""},
        {"1 tap 1\n", "f.txt:1: tap takes 2 numbers"},
        {"1 tap 1 y\n", "f.txt:1: bad number \"y\""},
        {"1 tap 1 nan\n", "f.txt:1: bad number \"nan\""},
        {"1 drag 1 2 3 4 -1\n", "f.txt:1: drag takes a duration of 0 or more seconds"},
        {"1 tapon\n", "f.txt:1: tapon takes NAME [N]"},
        {"1 tapon a.png 0\n", "f.txt:1: bad node number \"0\" (1 or more)"},
        {"1 tapon \"a.png\n", "f.txt:1: unterminated quote"},
        {"1 shot ../../etc/x.png\n", "f.txt:1: shot takes a plain file name, not a path: \"../../etc/x.png\""},
        {"1 back now\n", "f.txt:1: back takes 0 numbers"},
        {"tap\n", "f.txt:1: expected TIME COMMAND"},
        {"1 host Nonsense\n", "f.txt:1: unknown host callback \"Nonsense\" (--help lists them)"},
        {"1 host PauseView now\n", "f.txt:1: PauseView takes no arguments"},
        {"1 host FullAdClosedCallback maybe\n", "f.txt:1: FullAdClosedCallback takes true or false"},
        {"1 host getMoreAppExtras 5 x\n", "f.txt:1: getMoreAppExtras takes whole numbers, not \"x\""},
        {"1 host getMoreAppImgPath a.png\n", "f.txt:1: getMoreAppImgPath takes pairs of PATH URL"},
        // Times and lengths beyond a day would run a headless replay for ever, or wrap.
        {"1 back\n+1e300 back\n", "f.txt:2: time \"+1e300\" is beyond a day (at most 86400 seconds)"},
        {"86400.5 back\n", "f.txt:1: time \"86400.5\" is beyond a day (at most 86400 seconds)"},
        {"1 drag 1 2 3 4 1e30\n", "f.txt:1: drag lasts at most 86400 seconds"},
        {"1 tap 1e39 2\n", "f.txt:1: bad number \"1e39\" (a point lies within 1000000 of the origin)"},
        {"1 drag 1 2 -2e6 4 1\n", "f.txt:1: bad number \"-2e6\" (a point lies within 1000000 of the origin)"},
        // An empty name would match every node drawn from no file.
        {"1 tapon \"\"\n", "f.txt:1: tapon takes a file name, not \"\""},
        {"1 tapon \"\" 2\n", "f.txt:1: tapon takes a file name, not \"\""},
    };
    for (const Case& c : cases) {
        auto result = parseReplay(c.text, "f.txt");
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(ReplayScript, TimesLengthsAndPointsUpToTheirBoundsAreAccepted) {
    // The bounds themselves are allowed. The day applies to each written time and not to the sum,
    // as +86400 after 86400 passes, and a later line may carry an earlier time, as the tap at 1 s
    // does.
    auto result = parseReplay("86400 back\n+86400 drag -1000000 0 1000000 100000 86400\n1 tap 100000 100000\n", "f.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_DOUBLE_EQ(result.commands[1].time, 86400.0);
    EXPECT_EQ(result.commands[1].numbers, (std::vector<float>{-1e6f, 0.0f, 1e6f, 1e5f, 86400.0f}));
}

TEST(ReplayScript, TheRunLineNamesHowTheReplayStartsAndStaysAComment) {
    const char* text = "# Level 9 from its number.\n# run: --seed 3  --level 9\n+0 wait-scene SpaView\n# run: --seed 4\n";
    // The first run line counts and the second, with seed 4, is ignored. Two spaces between
    // options do not make an empty one.
    EXPECT_EQ(host::replayRunOptions(text), (std::vector<std::string>{"--seed", "3", "--level", "9"}));
    EXPECT_EQ(parseReplay(text, "f.txt").commands.size(), 1u);
    // The comment begins with "runs" and not "run:", so it is ordinary text and gives no options.
    EXPECT_TRUE(host::replayRunOptions("# runs with the defaults\n0 back\n").empty());
    EXPECT_TRUE(host::replayRunOptions("").empty());
}
