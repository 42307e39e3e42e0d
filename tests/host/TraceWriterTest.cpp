/*
 * Writes a trace to a temporary file and reads it back to check the lines, then shows that a path
 * that cannot be opened gives an error and not a crash.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "harness/ProgramRun.h"
#include "host/TraceWriter.h"

TEST(TraceWriter, WritesOneJsonObjectPerLineWithTimeAndKind) {
    std::string path = testing::TempDir() + "trace-test.jsonl";
    host::TraceWriter trace;
    std::string error;
    ASSERT_TRUE(trace.open(path, error)) << error;
    trace.setTime(1.23456);
    trace.event("sfx", {{"file", "common pick.mp3"}, {"id", 3}, {"loop", false}});
    trace.setTime(2.0);
    trace.event("scene", {{"name", "Wakeup_View"}});
    // A lone 0xC3 byte is not valid UTF-8, and the JSON library's dump throws on such text by
    // default, yet this event must still be written and parse.
    trace.event("log", {{"tag", "game"}, {"text", std::string("bad \xC3 byte")}});
    trace.close();

    std::vector<nlohmann::json> events = host::test::readTrace(path, true);
    ASSERT_EQ(events.size(), 3u);
    // Times are rounded to three decimals: 1.23456 comes back as 1.235.
    EXPECT_DOUBLE_EQ(events[0]["t"].get<double>(), 1.235);
    EXPECT_EQ(events[0]["ev"], "sfx");
    EXPECT_EQ(events[0]["file"], "common pick.mp3");
    EXPECT_EQ(events[1]["name"], "Wakeup_View");
    EXPECT_EQ(events[2]["ev"], "log");
    std::remove(path.c_str());
}

TEST(TraceWriter, UnwritablePathIsAClearError) {
    host::TraceWriter trace;
    std::string error;
    EXPECT_FALSE(trace.open("/nonexistent-dir/trace.jsonl", error));
    EXPECT_NE(error.find("cannot write trace \"/nonexistent-dir/trace.jsonl\""), std::string::npos);
    trace.event("scene", {{"name", "x"}});  // ignored, no crash
}
