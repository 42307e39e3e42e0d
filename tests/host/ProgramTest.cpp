// The whole program in-process on the null renderer: start-up, a registered scene, a replay and
// the trace it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/shell/LevelRegistry.h"
#include "harness/LogCapture.h"
#include "harness/ProgramRun.h"
#include "host/CommandLine.h"
#include "host/Program.h"

namespace {

namespace fs = std::filesystem;
using host::test::eventsOf;
using host::test::readTrace;

constexpr const char* kVoice = "Let's go, it's Lisa's day.mp3";

class ProbeOverlay : public stage::Layer {
public:
    static ProbeOverlay* create() { return stage::createInitialised<ProbeOverlay>([](ProbeOverlay& o) { return o.init(); }); }
};

// Speaks on entering, shows a missing picture, asks a skeleton for an animation it lacks, and half a
// second in opens an overlay the way the game opens its popups, with a picture and an engine layer
// that the trace leaves out.
class ProbeLayer : public stage::Layer {
public:
    static ProbeLayer* create() { return stage::createInitialised<ProbeLayer>([](ProbeLayer& l) { return l.init(); }); }

    void onEnter() override {
        Layer::onEnter();
        stage::Audio::instance().playEffect(kVoice);
        addChild(stage::Sprite::create("no such picture.png"));
        stage::SkeletonNode* character = stage::SkeletonNode::create("welldone.json", "welldone.atlas");
        addChild(character);
        character->setAnimation(0, "No such dance", false);
        scheduleOnce(
            [this](float) {
                addChild(ProbeOverlay::create(), 100000, 222);
                addChild(stage::Sprite::create("Level_1.png"), 5);
                addChild(stage::Layer::create(), 6);
            },
            0.5f, "popup");
    }
};

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) / ("program-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        game::LevelRegistry::instance().addScene("ProbeScene", [] {
            stage::Scene* scene = stage::Scene::create();
            scene->addChild(ProbeLayer::create());
            return scene;
        });
        options.headless = true;
        options.seed = 7;
        options.settingsFile = (folder / "settings.json").string();
        options.startClass = "ProbeScene";
    }
    void TearDown() override {
        game::LevelRegistry::instance().clear();
        fs::remove_all(folder);
    }

    std::string write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // The exit status, with what the program said on stderr.
    int run(std::string& said) {
        stage::test::LogCapture quiet;
        testing::internal::CaptureStderr();
        int status = host::runProgram(options, {.nullRenderer = true});
        said = testing::internal::GetCapturedStderr();
        return status;
    }

    std::vector<nlohmann::json> traceEvents() const { return readTrace(options.traceFile, true); }

    fs::path folder;
    host::Options options;
};

TEST_F(ProgramTest, TraceShowsTheSceneItsOverlaySoundsTouchesAndMissingFiles) {
    options.replayFile = write("play.txt", "1 tap 384 512\n");
    options.traceFile = (folder / "trace.jsonl").string();
    options.until = 1.5;
    std::string said;
    ASSERT_EQ(run(said), 0) << said;
    auto events = traceEvents();
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) {
        EXPECT_TRUE(e.contains("t") && e["t"].is_number()) << e;
        EXPECT_TRUE(e.contains("ev") && e["ev"].is_string()) << e;
    }

    auto scenes = eventsOf(events, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["name"], "ProbeLayer");

    auto adds = eventsOf(events, "add");
    ASSERT_EQ(adds.size(), 1u) << "pictures and engine layers are not the game's overlays";
    EXPECT_EQ(adds[0]["name"], "ProbeOverlay");
    EXPECT_EQ(adds[0]["z"], 100000);
    EXPECT_EQ(adds[0]["tag"], 222);
    EXPECT_NEAR(adds[0]["t"].get<double>(), scenes.back()["t"].get<double>() + 0.5, 0.02);

    auto sounds = eventsOf(events, "sfx");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["file"], kVoice);
    EXPECT_GT(sounds[0]["id"].get<unsigned>(), 0u);
    EXPECT_EQ(sounds[0]["loop"], false);

    auto touches = eventsOf(events, "touch");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0]["phase"], "down");
    EXPECT_EQ(touches[1]["phase"], "up");
    EXPECT_EQ(touches[0]["x"], 384.0);
    EXPECT_EQ(touches[0]["y"], 512.0);
    EXPECT_NEAR(touches[0]["t"].get<double>(), 1.0, 1e-3);

    auto missing = eventsOf(events, "missing");
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0]["kind"], "picture");
    EXPECT_EQ(missing[0]["file"], "no such picture.png");
    EXPECT_FALSE(missing[0].contains("animation"));
    EXPECT_EQ(missing[1]["kind"], "animation");
    EXPECT_EQ(missing[1]["file"], "welldone.json");
    EXPECT_EQ(missing[1]["animation"], "No such dance");
    EXPECT_FALSE(eventsOf(events, "log").empty());
}

TEST_F(ProgramTest, WithoutUntilTheRunEndsAFrameAfterTheReplay) {
    options.replayFile = write("play.txt", "0.5 tap 1 1\n");
    options.traceFile = (folder / "trace.jsonl").string();
    std::string said;
    ASSERT_EQ(run(said), 0) << said;
    auto touches = eventsOf(traceEvents(), "touch");
    ASSERT_EQ(touches.size(), 2u);
    // Nothing runs past the frame after the tap's release.
    for (const auto& e : traceEvents()) EXPECT_LE(e["t"].get<double>(), 0.5 + 3.0 / 60.0 + 1e-3) << e;
}

TEST_F(ProgramTest, BadReplaysTracesAndStartsEndWithStatusTwoAndSayWhy) {
    struct Case {
        const char* replay;  // nullptr: none
        const char* trace;
        const char* start;
        const char* message;
    };
    const Case cases[] = {
        {"1 tap 1 2\n2 tap 1\n", nullptr, "ProbeScene", "play.txt:2: tap takes 2 numbers"},
        {"\n0.2 tapon \"gone.png\"\n", nullptr, "ProbeScene", "play.txt:2: tapon \"gone.png\": no visible node is drawn from it"},
        {"0.2 shot first\n", nullptr, "ProbeScene", "play.txt:1: shot needs --shots DIR"},
        {nullptr, "/nonexistent-folder/trace.jsonl", "ProbeScene", "cannot write trace \"/nonexistent-folder/trace.jsonl\""},
        {nullptr, nullptr, "Nowhere_View", "no scene class \"Nowhere_View\" is registered (classes: "},
    };
    for (const Case& c : cases) {
        options.replayFile = c.replay ? write("play.txt", c.replay) : "";
        options.traceFile = c.trace ? c.trace : "";
        options.startClass = c.start;
        options.until = 1.0;
        std::string said;
        EXPECT_EQ(run(said), host::kExitUsage) << c.message;
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
    options.startClass.clear();
    options.level = 9;
    std::string said;
    EXPECT_EQ(run(said), host::kExitUsage);
    EXPECT_NE(said.find("level 9 is not in this build"), std::string::npos) << said;
}

}  // namespace
