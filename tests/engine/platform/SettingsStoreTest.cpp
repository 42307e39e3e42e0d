/*
 * Checks that settings keep their values and types through the JSON file, and that the file
 * survives damage, odd links and interrupted saves. The usual path is to set values on one store,
 * flush it, then open a second store on the same path, so that answers come from disk and not from
 * memory. A shared table of entries drives the conversion checks before and after such a reload.
 * The later tests prepare a hostile state on disk first, because a store reads its file when
 * constructed. Log lines are counted to tell a clean load from a rejected one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "harness/LogCapture.h"
#include "harness/TempFolder.h"
#include "engine/platform/SettingsStore.h"

using namespace stage;

namespace {

enum class Kind { Bool, Int, Float, String };

// One stored value and the answer expected from each getter. Only the field that kind selects is
// written; the other value fields are fillers.
struct Entry {
    const char* key;
    Kind kind;
    bool b;
    int i;
    float f;
    const char* s;
    // What each getter answers for that stored value.
    bool asBool;
    // Fractions are cut toward zero: 0.91 reads as 0, -2.75 as -2 and the text "12.5" as 12.
    int asInt;
    float asFloat;
    const char* asString;
};

// Any non-zero number reads as true, so 0.91 is true though its int is 0. Text counts as a number
// or as the word true where it can, else as false and zero. The last rows cover an empty key and a
// key with UTF-8, quotes and a newline, which need escaping in the file.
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

// Floats are compared exactly, so 0.91f must come back from the file as the very same float.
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

// Reads in binary so that bytes compare unchanged. A file that cannot be opened gives an empty
// string.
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
    // The temporary name must be gone once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // Widened to double, 0.91f would print as about 0.910000026; the file must hold the short
    // form.
    EXPECT_NE(contents(path).find("\"Scale_Ratio\": 0.91"), std::string::npos);
    SettingsStore reloaded(path);
    expectEntries(reloaded);
}

TEST(SettingsStore, AbsentKeysReadAsFallbacksAndRemoveForgets) {
    // Without a path the store lives in memory only.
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

// Whatever is wrong with the file, loading it logs one line naming the .bad copy and leaves the
// original bytes in place. The first flush then writes a good file and keeps the bad content under
// the .bad name.
TEST(SettingsStore, BadFileIsLoggedOnceTakenAsEmptyAndLeftUntilFlush) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Several cases contain a readable Scale_Ratio, which must still not be picked up: a file is
    // taken whole or not at all. The NUL case passes its length, since a plain literal would end
    // at the NUL. The last case is balanced JSON, refused for its 300 nested arrays.
    const Case kCases[] = {
        {"truncated", "{\"Scale_Ratio\": 0.9"},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
        {"binary", "\x89PNG\r\n\x1a\n"},
        {"stray bytes after the object", "{\"Scale_Ratio\": 0.9}\n{\"Scale_Ratio\": 1"},
        {"stray bytes after a NUL", std::string("{\"Scale_Ratio\": 0.9}\0garbage", 29)},
        {"nested beyond reason", "{\"Scale_Ratio\": 0.9, \"x\": " + std::string(300, '[') + std::string(300, ']') + "}"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.write("settings.json", c.content);
        // What an earlier bad file left: the newer one replaces it.
        folder.write("settings.json.bad", "older copy");
        test::LogCapture log("settings");
        SettingsStore settings(path);
        EXPECT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.has("\"" + path + ".bad\"")) << log.joined();
        EXPECT_FALSE(settings.has("Scale_Ratio"));
        // Loading alone must not touch the file.
        EXPECT_EQ(contents(path), c.content);

        settings.setBool("UserRatingDone", true);
        ASSERT_TRUE(settings.flush());
        EXPECT_TRUE(SettingsStore(path).getBool("UserRatingDone"));
        // The re-read on the line above logged nothing, so the replacement file parsed well.
        EXPECT_EQ(log.count(), 1u);
        EXPECT_EQ(contents(path + ".bad"), c.content);

        // Kept once: later saves leave the copy alone.
        settings.setBool("UserRatingDone", false);
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(contents(path + ".bad"), c.content);
    }
}

TEST(SettingsStore, EntriesOfTypesTheGameDoesNotReadAreWrittenBack) {
    test::TempFolder folder;
    const std::string path = folder.write(
        "settings.json", R"({"host": {"banner": [320, 50], "ids": [1, 2.5, "x", null, true]}, "nothing": null,
                            "list": [], "SpineIndex": 3, "1000": "Girl.atlas"})");
    // The entries of the input that no getter can read, used below to check that they are written
    // back with equal values.
    const auto kept = nlohmann::json::parse(R"({"host": {"banner": [320, 50], "ids": [1, 2.5, "x", null, true]},
                                               "nothing": null, "list": []})");
    {
        SettingsStore settings(path);
        // The game reads them as absent.
        EXPECT_FALSE(settings.has("host"));
        EXPECT_EQ(settings.getInt("list", 5), 5);
        EXPECT_EQ(settings.getString("nothing", "x"), "x");
        // Changes one readable entry, so that the flush has to write the file anew around the
        // unreadable ones.
        settings.setInt("SpineIndex", 4);
        ASSERT_TRUE(settings.flush());
    }
    auto written = nlohmann::json::parse(contents(path));
    for (const auto& entry : kept.items()) EXPECT_EQ(written[entry.key()], entry.value()) << entry.key();
    EXPECT_EQ(written["SpineIndex"], 4);
    EXPECT_EQ(written["1000"], "Girl.atlas");

    // The game's own writes still win.
    SettingsStore settings(path);
    // Setting a key replaces the object held under it, and remove drops even an entry that has()
    // reports as absent.
    settings.setBool("host", true);
    settings.remove("list");
    ASSERT_TRUE(settings.flush());
    written = nlohmann::json::parse(contents(path));
    EXPECT_EQ(written["host"], true);
    EXPECT_FALSE(written.contains("list"));
    EXPECT_TRUE(written["nothing"].is_null());
}

// A save that renames a new file into place could turn a link into a plain file or reset the mode.
// Both must outlast two saves in a row.
TEST(SettingsStore, SaveKeepsALinkAndThePermissionBits) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* link;    // the link's own text, or nullptr for a plain file
        fs::perms mode;
    };
    // The mode open to all is telling: under a common umask of 022 a newly made file would lose
    // the write bits of group and others. In the last case the path leads to second-link.json and
    // from there to real/settings.json.
    constexpr Case kCases[] = {
        {"plain file, owner only", nullptr, fs::perms::owner_read | fs::perms::owner_write},
        {"plain file, all may write", nullptr, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                   fs::perms::group_write | fs::perms::others_read | fs::perms::others_write},
        {"relative link", "real/settings.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"link to a link", "second-link.json", fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder / "settings.json";
        const std::string target = folder.write("real/settings.json", R"({"SpineIndex": 1})");
        if (c.link) {
            fs::create_symlink("real/settings.json", folder / "second-link.json");
            fs::create_symlink(c.link, path);
        } else {
            // Moves the file to the settings path itself, so this case has no link at all.
            fs::rename(target, path);
        }
        // The regular file at the end of the links, which is the one whose mode counts.
        const std::string file = c.link ? target : path;
        fs::permissions(file, c.mode);

        SettingsStore settings(path);
        EXPECT_EQ(settings.getInt("SpineIndex"), 1);
        settings.setInt("SpineIndex", 2);
        ASSERT_TRUE(settings.flush());
        // The second save starts from a file the store has written itself, not from the one the
        // test made.
        settings.setInt("SpineIndex", 3);
        ASSERT_TRUE(settings.flush());

        EXPECT_EQ(fs::is_symlink(path), c.link != nullptr);
        if (c.link) {
            EXPECT_EQ(fs::read_symlink(path), c.link);
        }
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        EXPECT_EQ(SettingsStore(path).getInt("SpineIndex"), 3);
        // A temporary could be left beside the link or beside its target, so both places are
        // checked.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        EXPECT_FALSE(fs::exists(file + ".tmp"));
    }
}

TEST(SettingsStore, LinkToNoFileYetCreatesItsTarget) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    const std::string path = folder / "settings.json";
    // The link dangles, and the test makes no elsewhere folder either; the save has to provide
    // both the folder and the file.
    fs::create_symlink(folder / "elsewhere/kept.json", path);
    SettingsStore settings(path);
    settings.setFloat("Scale_Ratio", 0.91f);
    ASSERT_TRUE(settings.flush());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(SettingsStore(folder / "elsewhere/kept.json").getFloat("Scale_Ratio"), 0.91f);
}

TEST(SettingsStore, StaleTemporaryIsReplacedNeverFollowed) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    const std::string path = folder / "settings.json";
    const std::string victim = folder.write("victim.txt", "untouched");
    // Opening the temporary name for writing in the plain way would follow this link and overwrite
    // victim.txt.
    fs::create_symlink(victim, path + ".tmp");
    SettingsStore settings(path);
    settings.setInt("SpineIndex", 2);
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(contents(victim), "untouched");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // exists follows links and is_symlink looks at the name itself, so the pair also rules out a
    // dangling link.
    EXPECT_FALSE(fs::is_symlink(path + ".tmp"));
    EXPECT_EQ(SettingsStore(path).getInt("SpineIndex"), 2);
}

// A writer killed at random moments, as a tester's `kill -9` during saves: the file always reads
// whole, and at most the one temporary name is left beside it.
TEST(SettingsStore, KilledWritesLeaveAWholeFileAndNoPileOfTemporaries) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    const std::string path = folder / "settings.json";
    {
        // Saves a first whole file, so that even a child killed before its first flush leaves
        // something to read.
        SettingsStore settings(path);
        settings.setInt("SpineIndex", 0);
        ASSERT_TRUE(settings.flush());
    }
    int lastSeen = 0;
    // The delay grows from 2 ms to 18.8 ms over the 25 rounds, so that the kills land at different
    // points of the saves.
    for (int kill = 0; kill < 25; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this block: it loops until killed and so never returns into
            // the test framework. It continues from the saved index, which makes the numbers rise
            // from round to round.
            SettingsStore settings(path);
            for (int i = settings.getInt("SpineIndex") + 1;; ++i) {
                settings.setInt("SpineIndex", i);
                // Cycles through the 50 keys 1000 to 1049 with 200 characters each, so the file
                // grows to some 10 KB and no further.
                settings.setString(std::to_string(1000 + i % 50), std::string(200, 'x'));
                settings.flush();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + 700 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The child has been reaped by now, so nothing writes while the file is examined.
        test::LogCapture log("settings");
        SettingsStore reread(path);
        EXPECT_EQ(log.count(), 0u) << "kill " << kill << ": " << log.joined();
        // Equal is allowed, as a child may die before it completes a save. A smaller value would
        // mean that a finished save was lost.
        EXPECT_GE(reread.getInt("SpineIndex"), lastSeen);
        lastSeen = reread.getInt("SpineIndex");
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            ++files;
            EXPECT_TRUE(entry.path() == path || entry.path() == path + ".tmp") << entry.path();
        }
        EXPECT_LE(files, 2u);
    }
    // Without this the test would pass even if no child ever got as far as saving.
    EXPECT_GT(lastSeen, 0) << "the writer never saved";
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
    // The second failure in a row must be just as visible to the caller, yet add no further log
    // line.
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
    // A failed rename must not leave its temporary behind.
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

    // Loading reads only the real name and ignores the temporary, whose value of 1.0 would show up
    // here otherwise.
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
    // Passing null drops the store, and the next instance() call still yields a usable one,
    // without the old value.
    SettingsStore::setInstance(nullptr);
    EXPECT_FALSE(SettingsStore::instance().has("SpineIndex"));
}
