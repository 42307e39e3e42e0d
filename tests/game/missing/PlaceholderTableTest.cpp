// Every level stays finishable with one of its skeleton files gone or emptied. For each JSON, atlas
// and page a normal playthrough loads, one at a time, the level plays to its level-complete popup on
// placeholders, and the file is reported once: one missing record and one log line, nothing more.
// A level built later writes its playthrough (LevelPlaythroughs.h) and adds its row to kLevels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FixturePlayer.h"
#include "LevelPlaythroughs.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/LevelRegistry.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/classroom/ClassroomLevels.h"
#include "game/levels/conflict/ConflictLevels.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/levels/morning/MorningLevels.h"
#include "harness/LevelFixture.h"
#include "harness/TempFolder.h"

namespace game::test {
namespace {

struct LevelRow {
    int level = 0;
    Playthrough play = nullptr;
    // Puts back what the level keeps between games, before each one.
    void (*prepare)() = nullptr;
    // The scene class it starts from, by name, where no level button reaches it; nullptr: the level's
    // first scene.
    const char* startScene = nullptr;
};

constexpr LevelRow kLevels[] = {
    {morning::kWakeupLevel, playWakeup},
    {morning::kBathLevel, playBath},
    {morning::kIntroLevel, playIntroduction},
    {classroom::kMessageLevel, playClassroom},
    {conflict::kTeasingLevel, playTeasing},
    {conflict::kChitchatLevel, playChitchat},
    {makeover::kSpaLevel, playSpa},
    {makeover::kMakeupLevel, playMakeup},
    {conflict::kHospitalLevel, playHospital},
    {classroom::kPlaneLevel, playPlaneGame, preparePlaneGame},
    {conflict::kHospitalLevel, playFightAndAmbulanceChain, nullptr, conflict::kChainStart},
};

enum class Damage { Removed, Emptied };

// The kinds of skeleton file, as their loss is reported.
constexpr const char* kFileKinds[] = {"skeleton", "atlas", "picture"};

struct Case {
    LevelRow row;
    Damage damage = Damage::Removed;
    std::string kind;  // the files damaged in turn: JSON ("skeleton"), atlas or page ("picture")
};

std::string nameOf(const Case& c) {
    static const std::map<std::string, std::string> kFiles = {{"skeleton", "Json"}, {"atlas", "Atlas"}, {"picture", "Page"}};
    std::string start = c.row.startScene ? c.row.startScene : "Level" + std::to_string(c.row.level);
    return start + (c.damage == Damage::Removed ? "_Removed" : "_Emptied") + kFiles.at(c.kind);
}

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const LevelRow& row : kLevels)
        for (Damage damage : {Damage::Removed, Damage::Emptied})
            for (const char* kind : kFileKinds) cases.push_back({row, damage, kind});
    return cases;
}

// A skeleton file and the kind of asset its loss is reported as.
struct LoadedFile {
    std::string name;
    std::string kind;
    bool operator==(const LoadedFile&) const = default;
};

// The stand-in pack as links in a fresh folder, with one file left out or left empty.
class DamagedPack {
public:
    DamagedPack(const std::string& damaged, Damage damage) : folder_("damaged-pack") {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(STAGE_ASSET_PACK_DIR)) {
            std::string name = entry.path().filename().string();
            if (name != damaged) fs::create_symlink(entry.path(), folder_ / name);
            else if (damage == Damage::Emptied) folder_.write(name, "");
        }
    }
    const std::string& path() const { return folder_.path(); }

private:
    stage::test::TempFolder folder_;
};

// What one playthrough left behind.
struct Outcome {
    bool complete = false;
    std::vector<LoadedFile> missing;   // every missing record, as kind and file
    std::set<std::string> warnings;    // "tag: text" of the lines at warning level or above
};

class PlaceholderTable : public FixturePlayer<LevelFixture>, public testing::WithParamInterface<Case> {
protected:

    // A fresh process's state, as each case needs.
    void restart() {
        TearDown();
        SetUp();
    }

    // Plays the row's level from its first scene (or the scene it names), with assets from `packFolder`.
    Outcome play(const std::string& packFolder) {
        stage::Files::instance().setSearchPaths({STAGE_FIXTURES_DIR, packFolder});
        Outcome outcome;
        std::mutex mutex;
        int missingSink = stage::Log::addMissingSink([&](const std::string& kind, const std::string& file, const std::string&) {
            std::lock_guard lock(mutex);
            outcome.missing.push_back({file, kind});
        });
        int logSink = stage::Log::addSink([&](stage::LogLevel level, const std::string& tag, const std::string& text) {
            std::lock_guard lock(mutex);
            if (level >= stage::LogLevel::Warning) outcome.warnings.insert(tag + ": " + text);
        });
        stage::Log::setEchoToStderr(false);
        if (GetParam().row.prepare) GetParam().row.prepare();
        const LevelRow& row = GetParam().row;
        LevelRegistry& registry = LevelRegistry::instance();
        boot(row.startScene ? registry.makeScene(row.startScene) : registry.makeFirstScene(row.level));
        step();
        outcome.complete = GetParam().row.play(*this);
        stage::Log::removeSink(missingSink);
        stage::Log::removeSink(logSink);
        stage::Log::setEchoToStderr(true);
        return outcome;
    }

    // The normal playthrough, noting every skeleton file it loads, in the order of loading.
    Outcome playRecording(std::vector<LoadedFile>& loaded) {
        auto note = [&](const std::string& name, const char* kind) {
            if (std::find(loaded.begin(), loaded.end(), LoadedFile{name, kind}) == loaded.end()) loaded.push_back({name, kind});
        };
        SkeletonDataCache::instance().setLoader([&](const std::string& json, const std::string& atlas, float scale) {
            stage::RefPtr<stage::SkeletonData> data = stage::SkeletonData::createFromFiles(json, atlas, scale);
            note(json, "skeleton");
            note(atlas, "atlas");
            for (const stage::AtlasPage& page : data->getAtlas()->getPages()) note(page.path, "picture");
            return data;
        });
        return play(STAGE_ASSET_PACK_DIR);
    }
};

TEST_P(PlaceholderTable, TheLevelPlaysToItsEndWithEachOfItsSkeletonFilesDamagedInTurn) {
    std::vector<LoadedFile> loaded;
    const Outcome normal = playRecording(loaded);
    ASSERT_TRUE(normal.complete) << "the level does not finish with every file there";
    ASSERT_TRUE(normal.missing.empty());
    ASSERT_FALSE(loaded.empty());

    for (const LoadedFile& file : loaded) {
        if (file.kind != GetParam().kind) continue;
        SCOPED_TRACE(file.name);
        restart();
        DamagedPack pack(file.name, GetParam().damage);
        const Outcome damaged = play(pack.path());
        EXPECT_TRUE(damaged.complete) << "the level-complete popup never came";
        EXPECT_EQ(damaged.missing, std::vector<LoadedFile>{file});
        std::vector<std::string> added;
        std::set_difference(damaged.warnings.begin(), damaged.warnings.end(), normal.warnings.begin(),
                            normal.warnings.end(), std::back_inserter(added));
        ASSERT_EQ(added.size(), 1u) << testing::PrintToString(added);
        EXPECT_NE(added[0].find("\"" + file.name + "\""), std::string::npos) << added[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaceholderTable, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& each) { return nameOf(each.param); });

}  // namespace
}  // namespace game::test
