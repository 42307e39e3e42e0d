/*
 * Feeds whole command lines, split into words, to the parser and checks the options, the defaults
 * and the exact error texts. The last test holds the help text against the options, the replay
 * commands and the table of host callbacks, so that an entry added to that table without a help
 * line fails here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/CommandLine.h"
#include "host/NativeCallbackTable.h"

using host::parseCommandLine;

namespace {

// Splits at white space and knows no quoting, so a value with a space in it can't be written this
// way.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

}  // namespace

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    // The two spellings are mixed on purpose: `--assets /a` takes its value from the next word,
    // `--window=600x800` carries it after the equals sign. The seed is 2^64 - 1, the largest that
    // 64 bits hold.
    auto result = parseCommandLine(words(
        "--assets /a --window=600x800 --headless --seed 18446744073709551615 --replay r.txt --trace=t.jsonl "
        "--until 2.5 --shots out --settings s.json --level 13 --log-level debug --draw shots"));
    // Stops here on a refusal, as the options checked below would mean nothing.
    ASSERT_TRUE(result.ok()) << result.error;
    const host::Options& o = result.options;
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 800);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.draw, host::DrawMode::Shots);
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_EQ(o.replayFile, "r.txt");
    EXPECT_EQ(o.traceFile, "t.jsonl");
    EXPECT_EQ(o.until, 2.5);
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.level, 13);
    EXPECT_EQ(o.logLevel, stage::LogLevel::Debug);

    auto defaults = parseCommandLine({});
    ASSERT_TRUE(defaults.ok());
    EXPECT_EQ(defaults.options.windowWidth, 768);
    EXPECT_EQ(defaults.options.windowHeight, 1024);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_EQ(defaults.options.draw, host::DrawMode::Every);
    // --headless has to come along even for the default mode, because --draw is refused without
    // it. The order of the two doesn't matter.
    EXPECT_EQ(parseCommandLine(words("--draw=every --headless")).options.draw, host::DrawMode::Every);
    // Seed and limit have no default value but stay unset, which a run can tell from a given 0.
    EXPECT_FALSE(defaults.options.seed);
    EXPECT_FALSE(defaults.options.until);
    EXPECT_EQ(defaults.options.logLevel, stage::LogLevel::Warning);
    for (auto [word, level] : {std::pair{"info", stage::LogLevel::Info}, std::pair{"error", stage::LogLevel::Error},
                               std::pair{"warning", stage::LogLevel::Warning}})
        EXPECT_EQ(parseCommandLine({"--log-level", word}).options.logLevel, level) << word;

    // Asking for help doesn't hide a conflict between the other options.
    auto start = parseCommandLine(words("--start Fight_View --level=1 --help"));
    EXPECT_EQ(start.error, "--level and --start exclude each other");
    EXPECT_TRUE(parseCommandLine(words("--help")).options.help);
}

TEST(CommandLine, RefusesBadInputWithAClearMessage) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each limit is tried just outside its range: levels 0 and 14 around 1 to 13, and the seed
    // 18446744073709551616, which is 2^64 and must be refused rather than wrap to 0. `12x` shows
    // that a number with a tail is not cut short, and `nan` that a value which compares false with
    // both limits is still refused. In `0x600` the width is 0 and the height 600; it is not read
    // as hexadecimal.
    const Case cases[] = {
        {"--fullscreen", "unknown option \"--fullscreen\""},
        {"replay.txt", "unexpected argument \"replay.txt\""},
        {"--seed", "--seed needs N"},
        {"--seed -1", "--seed takes a whole number 0 or more, not \"-1\""},
        {"--seed 18446744073709551616", "--seed takes a whole number 0 or more, not \"18446744073709551616\""},
        {"--seed 12x", "--seed takes a whole number 0 or more, not \"12x\""},
        {"--level 0", "--level takes a level from 1 to 13, not \"0\""},
        {"--level 14", "--level takes a level from 1 to 13, not \"14\""},
        {"--level 2.5", "--level takes a level from 1 to 13, not \"2.5\""},
        {"--until 0", "--until takes game seconds, more than 0 and at most 86400, not \"0\""},
        {"--until nan", "--until takes game seconds, more than 0 and at most 86400, not \"nan\""},
        {"--until 1e9", "--until takes game seconds, more than 0 and at most 86400, not \"1e9\""},
        {"--until -3", "--until takes game seconds, more than 0 and at most 86400, not \"-3\""},
        {"--window 800", "--window takes WIDTHxHEIGHT in pixels, each 1 to 16384, not \"800\""},
        {"--window 0x600", "--window takes WIDTHxHEIGHT in pixels, each 1 to 16384, not \"0x600\""},
        {"--window 20000x600", "--window takes WIDTHxHEIGHT in pixels, each 1 to 16384, not \"20000x600\""},
        {"--headless=yes", "--headless takes no value"},
        {"--headless --headless", "--headless is given twice"},
        {"--level 2 --start Kiss_View", "--level and --start exclude each other"},
        {"--trace=", "--trace needs FILE"},
        {"--log-level verbose", "--log-level takes debug, info, warning or error, not \"verbose\""},
        {"--log-level WARNING", "--log-level takes debug, info, warning or error, not \"WARNING\""},
        {"--log-level", "--log-level needs LEVEL"},
        {"--headless --draw some", "--draw takes every or shots, not \"some\""},
        {"--draw shots", "--draw needs --headless"},
        {"--headless --draw", "--draw needs every|shots"},
    };
    // The whole message is compared, so a change of wording in the parser has to be made here too.
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(words(c.line)).error, c.error) << c.line;
}

TEST(CommandLine, HelpListsEveryOptionCommandAndHostCallback) {
    std::string help = host::usageText();
    for (const char* option : {"--assets", "--window", "--headless", "--draw every|shots", "--seed", "--replay",
                               "--trace", "--log-level", "--until", "--shots", "--settings", "--level", "--start",
                               "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The placeholders are part of the search, so the help must show each command's arguments as
    // well as its name.
    for (const char* command : {"tap X Y", "down X Y", "move X Y", "up X Y", "drag X1 Y1 X2 Y2 SECONDS",
                                "tapon NAME [N]", "back", "background", "foreground", "shot NAME",
                                "wait-scene CLASS", "host NAME ARGS"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
    for (const host::NativeCallback& callback : host::nativeCallbacks())
        EXPECT_NE(help.find(std::string("  ") + callback.name + " "), std::string::npos) << callback.name;
    for (const char* event : {"log (level", "callback", "128 + N"}) EXPECT_NE(help.find(event), std::string::npos) << event;
}
