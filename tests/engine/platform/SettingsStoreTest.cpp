#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "harness/LogCapture.h"
#include "harness/TempFolder.h"
#include "engine/platform/SettingsStore.h"

using namespace stage;

namespace {

enum class Kind { Bool, Int, Float, String };

struct Entry {
    const char* key;
    Kind kind;
    bool b;
    int i;
    float f;
    const char* s;
    // What each getter answers for that stored value.
    bool asBool;
    int asInt;
    float asFloat;
    const char* asString;
};

constexpr Entry kEntries[] = {
    {"IsAppOpenFirsTime_Spine", Kind::Bool, true, 0, 0, "", true, 1, 1.0f, "true"},
    {"UserRatingDone", Kind::Bool, false, 0, 0, "", false, 0, 0.0f, "false"},
    {"SpineIndex", Kind::Int, false, 42, 0, "", true, 42, 42.0f, "42"},
    {"1000", Kind::String, false, 0, 0, "Girl.atlas", false, 0, 0.0f, "Girl.atlas"},
    {"1001", Kind::Int, false, -7, 0, "", true, -7, -7.0f, "-7"},
    {"SpineDataFlag_Girl.atlas", Kind::Bool, true, 0, 0, "", true, 1, 1.0f, "true"},
    {"SpineDataIndexNumber_Boy Casual.atlas", Kind::Int, false, 0, 0, "", false, 0, 0.0f, "0"},
    {"Scale_Ratio", Kind::Float, false, 0, 0.91f, "", true, 0, 0.91f, "0.91"},
    {"AdScaleRatio", Kind::Float, false, 0, -2.75f, "", true, -2, -2.75f, "-2.75"},
    {"numeric text", Kind::String, false, 0, 0, "12.5", true, 12, 12.5f, "12.5"},
    {"word true", Kind::String, false, 0, 0, "true", true, 1, 1.0f, "true"},
    {"", Kind::String, false, 0, 0, "", false, 0, 0.0f, ""},
    {"k\xc3\xa4se \"quoted\"\n", Kind::String, false, 0, 0, "\xe2\x98\x83", false, 0, 0.0f, "\xe2\x98\x83"},
};

void store(SettingsStore& settings, const Entry& e) {
    switch (e.kind) {
        case Kind::Bool: settings.setBool(e.key, e.b); break;
        case Kind::Int: settings.setInt(e.key, e.i); break;
        case Kind::Float: settings.setFloat(e.key, e.f); break;
        case Kind::String: settings.setString(e.key, e.s); break;
    }
}

void expectEntries(const SettingsStore& settings) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(std::string("key \"") + e.key + "\"");
        EXPECT_TRUE(settings.has(e.key));
        EXPECT_EQ(settings.getBool(e.key), e.asBool);
        EXPECT_EQ(settings.getInt(e.key), e.asInt);
        EXPECT_EQ(settings.getFloat(e.key), e.asFloat);
        EXPECT_EQ(settings.getString(e.key), e.asString);
    }
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SettingsStore, KeysAndTypesSurviveTheFile) {
    test::TempFolder folder;
    const std::string path = folder / "settings.json";
    {
        SettingsStore settings(path);
        for (const Entry& e : kEntries) store(settings, e);
        expectEntries(settings);
        ASSERT_TRUE(settings.flush());
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_NE(contents(path).find("\"Scale_Ratio\": 0.91"), std::string::npos);
    SettingsStore reloaded(path);
    expectEntries(reloaded);
}

TEST(SettingsStore, AbsentKeysReadAsFallbacksAndRemoveForgets) {
    SettingsStore settings;
    EXPECT_FALSE(settings.has("nothing"));
    EXPECT_FALSE(settings.getBool("nothing"));
    EXPECT_EQ(settings.getInt("nothing"), 0);
    EXPECT_EQ(settings.getFloat("nothing"), 0.0f);
    EXPECT_EQ(settings.getString("nothing"), "");
    EXPECT_TRUE(settings.getBool("nothing", true));
    EXPECT_EQ(settings.getInt("nothing", 5), 5);
    EXPECT_EQ(settings.getFloat("nothing", 1.0f), 1.0f);
    EXPECT_EQ(settings.getString("nothing", "x"), "x");
    // Text that is no number keeps the caller's fallback too.
    settings.setString("word", "abc");
    EXPECT_EQ(settings.getInt("word", 3), 3);

    settings.setInt("1000", 1);
    settings.setInt("1000", 2);  // overwrites, also across types
    EXPECT_EQ(settings.getInt("1000"), 2);
    settings.setString("1000", "Girl.atlas");
    EXPECT_EQ(settings.getString("1000"), "Girl.atlas");
    settings.remove("1000");
    EXPECT_FALSE(settings.has("1000"));
    EXPECT_TRUE(settings.flush());  // in memory: nothing to write, nothing fails
}

TEST(SettingsStore, BadFileIsLoggedOnceTakenAsEmptyAndLeftUntilFlush) {
    struct Case {
        const char* name;
        const char* content;
    };
    constexpr Case kCases[] = {
        {"truncated", "{\"Scale_Ratio\": 0.9"},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"binary", "\x89PNG\r\n\x1a\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.write("settings.json", c.content);
        test::LogCapture log("settings");
        SettingsStore settings(path);
        EXPECT_EQ(log.count(), 1u);
        EXPECT_FALSE(settings.has("Scale_Ratio"));
        EXPECT_EQ(contents(path), c.content);

        settings.setBool("UserRatingDone", true);
        ASSERT_TRUE(settings.flush());
        EXPECT_TRUE(SettingsStore(path).getBool("UserRatingDone"));
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST(SettingsStore, UnwritableDiskKeepsValuesAndLogsOneLine) {
    test::TempFolder folder;
    // A file where the folder should be: no user, root included, can write below it.
    const std::string blocker = folder.write("not-a-folder", "x");
    test::LogCapture log("settings");
    SettingsStore settings(blocker + "/settings.json");
    settings.setInt("SpineIndex", 3);
    EXPECT_FALSE(settings.flush());
    settings.setInt("SpineIndex", 4);
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(settings.getInt("SpineIndex"), 4);
    EXPECT_EQ(contents(blocker), "x");

    // A folder standing where the file should be: rename fails, nothing is lost.
    std::filesystem::create_directories(folder / "settings.json");
    SettingsStore shadowed(folder / "settings.json");
    shadowed.setString("1000", "Girl.atlas");
    EXPECT_FALSE(shadowed.flush());
    EXPECT_EQ(shadowed.getString("1000"), "Girl.atlas");
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
}

TEST(SettingsStore, WriteCutBeforeRenameLeavesTheOldFileWhole) {
    test::TempFolder folder;
    const std::string path = folder / "settings.json";
    {
        SettingsStore settings(path);
        settings.setFloat("Scale_Ratio", 0.91f);
        ASSERT_TRUE(settings.flush());
    }
    // What a process killed mid-write leaves: a half-written temporary next to the good file.
    folder.write("settings.json.tmp", "{\"Scale_Ratio\": 1.0, \"Spine");

    SettingsStore reloaded(path);
    EXPECT_EQ(reloaded.getFloat("Scale_Ratio"), 0.91f);
    reloaded.setFloat("Scale_Ratio", 1.0f);
    ASSERT_TRUE(reloaded.flush());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(SettingsStore(path).getFloat("Scale_Ratio"), 1.0f);
}

TEST(SettingsStore, InstanceIsReplaceableAndNeverMissing) {
    SettingsStore::setInstance(std::make_unique<SettingsStore>());
    SettingsStore::instance().setInt("SpineIndex", 9);
    EXPECT_EQ(SettingsStore::instance().getInt("SpineIndex"), 9);
    SettingsStore::setInstance(nullptr);
    EXPECT_FALSE(SettingsStore::instance().has("SpineIndex"));
}
