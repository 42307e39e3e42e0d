// The whole program in-process on the null renderer: start-up, a registered scene, a replay and
// the trace it writes.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/LevelRegistry.h"
#include "game/levels/AllLevels.h"
#include "harness/LogCapture.h"
#include "harness/ProgramRun.h"
#include "host/CommandLine.h"
#include "host/Program.h"

namespace {

namespace fs = std::filesystem;
using host::test::eventsOf;
using host::test::listed;
using host::test::readTrace;

// The sfx check compares the trace's file field with this whole name, so the comma, spaces and
// apostrophes must come through the trace's JSON unchanged.
constexpr const char* kVoice = "Let's go, it's Lisa's day.mp3";

// A class of its own gives the trace a game overlay it can name: the add event is expected to say
// ProbeOverlay.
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
        // The order of this line and the setAnimation() below matters: the test expects the
        // picture as the first missing event and the animation as the second.
        addChild(stage::Sprite::create("no such picture.png"));
        stage::SkeletonNode* character = stage::SkeletonNode::create("welldone.json", "welldone.atlas");
        addChild(character);
        character->setAnimation(0, "No such dance", false);
        // The half second keeps the overlay's time apart from the scene's own. The test compares
        // the add event with the last scene event plus 0.5.
        scheduleOnce(
            [this](float) {
                // The depth 100000 and the tag 222 are read back from the trace's add event as z
                // and tag.
                addChild(ProbeOverlay::create(), 100000, 222);
                // This picture and the plain layer after it are here to be left out: with them
                // added in the same callback, the trace must still hold exactly one add event.
                addChild(stage::Sprite::create("Level_1.png"), 5);
                addChild(stage::Layer::create(), 6);
            },
            0.5f, "popup");
    }
};

// Writes one line of each level as it enters, raises a signal half a second in when asked to, and
// notes the game time of every frame it sees.
class ChattyLayer : public stage::Layer {
public:
    // Static because the scene factory makes the layer inside runProgram(), where a test has no
    // pointer to it. Zero raises nothing.
    static inline int signalToRaise = 0;
    // Static so that a test can read it after runProgram() has returned. Each frame overwrites it,
    // which leaves the time of the last frame that ran.
    static inline double lastFrameSeen = 0.0;

    static ChattyLayer* create() { return stage::createInitialised<ChattyLayer>([](ChattyLayer& l) { return l.init(); }); }

    void onEnter() override {
        Layer::onEnter();
        stage::Log::debug("probe", "a debug line");
        stage::Log::info("probe", "an info line");
        stage::Log::warning("probe", "a warning line");
        stage::Log::error("probe", "an error line");
        schedule([](float) { lastFrameSeen = stage::Director::getInstance()->getElapsedTime(); }, "frames");
        // raise() runs the handler before it returns, so the signal lands in the middle of a
        // frame's callbacks. That lets the test tell whether the frame under way still completes.
        if (signalToRaise) scheduleOnce([](float) { ::raise(signalToRaise); }, 0.5f, "signal");
    }
};

// Runs the program inside the test process, so the scenes registered here, the layer's statics and
// the log are shared with it. SetUp() gives each test fresh options and a fresh folder; TearDown()
// empties the registry and deletes the folder.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process use the same name in turn.
        folder = fs::path(testing::TempDir()) / ("program-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Code that looks up the XDG data directory is sent to the test folder instead of the
        // user's own. The 1 replaces a value that is already set.
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        // The registry keeps the function, not a scene, so each run that starts this class builds
        // new nodes. The key is what options.startClass must name.
        game::LevelRegistry::instance().addScene("ProbeScene", [] {
            stage::Scene* scene = stage::Scene::create();
            scene->addChild(ProbeLayer::create());
            return scene;
        });
        game::LevelRegistry::instance().addScene("ChattyScene", [] {
            stage::Scene* scene = stage::Scene::create();
            scene->addChild(ChattyLayer::create());
            return scene;
        });
        // The statics outlive a test, so a signal number left by the stop-signal test would end a
        // later run early.
        ChattyLayer::signalToRaise = 0;
        ChattyLayer::lastFrameSeen = 0.0;
        options.headless = true;
        options.seed = 7;
        // Settings live in the test folder, so no run reads or changes a tester's own, and
        // TearDown() removes them.
        options.settingsFile = (folder / "settings.json").string();
        options.startClass = "ProbeScene";
    }
    void TearDown() override {
        // The registry is a singleton: without this the probe scenes would still be there for
        // other tests in the process.
        game::LevelRegistry::instance().clear();
        fs::remove_all(folder);
    }

    std::string write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed on. A file of the same name is overwritten, as the
        // loop over bad replays needs.
        std::ofstream(path) << text;
        return path;
    }

    // The exit status, with what the program said on stderr.
    int run(std::string& said) {
        // Holds the log's lines back, so that what is captured from stderr is what the program
        // says outside the log.
        stage::test::LogCapture quiet;
        // GoogleTest allows one stderr capture at a time, so each start needs its
        // GetCapturedStderr() before the next run.
        testing::internal::CaptureStderr();
        int status = host::runProgram(options, {.nullRenderer = true});
        said = testing::internal::GetCapturedStderr();
        return status;
    }

    // As run(), with the log's own lines on stderr as a tester sees them.
    int runShowingLog(std::string& said) {
        testing::internal::CaptureStderr();
        int status = host::runProgram(options, {.nullRenderer = true});
        said = testing::internal::GetCapturedStderr();
        return status;
    }

    // Reads the file afresh on each call, so it belongs after a run that had traceFile set.
    std::vector<nlohmann::json> traceEvents() const { return readTrace(options.traceFile, true); }

    fs::path folder;
    // Each test gets a new fixture and so new options, but runs within one test share them: a
    // field set for one loop pass stays set for the next.
    host::Options options;
};

TEST_F(ProgramTest, TraceShowsTheSceneItsOverlaySoundsTouchesAndMissingFiles) {
    // The tap at 1 s falls after the overlay's 0.5 s and before the end at 1.5 s, so one run holds
    // both.
    options.replayFile = write("play.txt", "1 tap 384 512\n");
    options.traceFile = (folder / "trace.jsonl").string();
    options.until = 1.5;
    std::string said;
    ASSERT_EQ(run(said), 0) << said;
    auto events = traceEvents();
    ASSERT_FALSE(events.empty());
    // Holds for events of every kind: each needs a numeric time and a string type, which
    // eventsOf() and the checks below build on.
    for (const auto& e : events) {
        EXPECT_TRUE(e.contains("t") && e["t"].is_number()) << e;
        EXPECT_TRUE(e.contains("ev") && e["ev"].is_string()) << e;
    }

    auto scenes = eventsOf(events, "scene");
    ASSERT_FALSE(scenes.empty());
    // The last scene event is the one to check, as another scene can show before the one asked
    // for. The trace names it by its layer's class, ProbeLayer, and not by the registered name
    // ProbeScene.
    EXPECT_EQ(scenes.back()["name"], "ProbeLayer");

    auto adds = eventsOf(events, "add");
    ASSERT_EQ(adds.size(), 1u) << "pictures and engine layers are not the game's overlays";
    EXPECT_EQ(adds[0]["name"], "ProbeOverlay");
    EXPECT_EQ(adds[0]["z"], 100000);
    EXPECT_EQ(adds[0]["tag"], 222);
    // The tolerance of 0.02 s is a little over one frame of 1/60 s, since a scheduled callback can
    // only run on a frame.
    EXPECT_NEAR(adds[0]["t"].get<double>(), scenes.back()["t"].get<double>() + 0.5, 0.02);

    auto sounds = eventsOf(events, "sfx");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["file"], kVoice);
    EXPECT_GT(sounds[0]["id"].get<unsigned>(), 0u);
    EXPECT_EQ(sounds[0]["loop"], false);

    auto touches = eventsOf(events, "touch");
    // One tap makes two events, a down and an up, each with its own phase.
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

// until stays unset here, so the replay's end is what stops the run. The tap goes down at 0.5 s
// and up a frame later, and the bound of three frames after 0.5 s, about 0.55 s, leaves room for
// the closing frame.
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
        // Looked for as a part of stderr, so the text around it may differ.
        const char* message;
    };
    // Some cases fail while the replay is parsed and some later: the tapon line is well formed and
    // fails only when no node is found at 0.2 s. Both kinds must end with the same status.
    const Case cases[] = {
        {"1 tap 1 2\n2 tap 1\n", nullptr, "ProbeScene", "play.txt:2: tap takes 2 numbers"},
        {"\n0.2 tapon \"gone.png\"\n", nullptr, "ProbeScene", "play.txt:2: tapon \"gone.png\": no visible node is drawn from it"},
        {"0.2 shot first\n", nullptr, "ProbeScene", "play.txt:1: shot needs --shots DIR"},
        {nullptr, "/nonexistent-folder/trace.jsonl", "ProbeScene", "cannot write trace \"/nonexistent-folder/trace.jsonl\""},
        {nullptr, nullptr, "Nowhere_View", "no scene class \"Nowhere_View\" is registered (classes: "},
    };
    for (const Case& c : cases) {
        // Every field is set anew for each case, with an empty string for none. Otherwise the bad
        // trace path of one case would also break the next.
        options.replayFile = c.replay ? write("play.txt", c.replay) : "";
        options.traceFile = c.trace ? c.trace : "";
        options.startClass = c.start;
        options.until = 1.0;
        std::string said;
        EXPECT_EQ(run(said), host::kExitUsage) << c.message;
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
    // A level no folder registers yet, while there is one.
    game::LevelRegistry& registry = game::LevelRegistry::instance();
    // Fills the registry only to find out which level number has no entry; the run itself comes
    // after the clear() below.
    game::registerAllLevels();
    int unbuilt = 0;
    // Zero means none found yet, and the second condition ends the loop at the first gap.
    for (int level = game::LevelRegistry::kFirstLevel; level <= game::LevelRegistry::kLastLevel && !unbuilt; ++level)
        if (!registry.hasLevel(level)) unbuilt = level;
    // This takes ProbeScene out as well, which does no harm because the last run starts from a
    // level number.
    registry.clear();
    // With every level registered there is no number left to refuse, and the test ends here as
    // passed.
    if (!unbuilt) return;
    // The start class from the last case would otherwise compete with the level.
    options.startClass.clear();
    options.level = unbuilt;
    std::string said;
    EXPECT_EQ(run(said), host::kExitUsage);
    EXPECT_NE(said.find("level " + std::to_string(unbuilt) + " is not in this build"), std::string::npos) << said;
}

TEST_F(ProgramTest, TraceHasEveryLogLineWithItsLevelAndStderrThoseFromTheChosenLevel) {
    struct Case {
        stage::LogLevel level;
        std::vector<const char*> shown;
    };
    // Each row lists the levels from the chosen one upwards. With Warning, for example, stderr
    // must show the warning and error lines and neither of the other two, while the trace holds
    // all four.
    const Case cases[] = {
        {stage::LogLevel::Debug, {"debug", "info", "warning", "error"}},
        {stage::LogLevel::Info, {"info", "warning", "error"}},
        {stage::LogLevel::Warning, {"warning", "error"}},
        {stage::LogLevel::Error, {"error"}},
    };
    // The texts must match what ChattyLayer::onEnter() writes, word for word.
    const std::pair<const char*, const char*> lines[] = {
        {"debug", "a debug line"}, {"info", "an info line"}, {"warning", "a warning line"}, {"error", "an error line"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(stage::Log::levelName(c.level));
        options.startClass = "ChattyScene";
        options.traceFile = (folder / "trace.jsonl").string();
        // The lines are written as the layer enters, so a short run is enough.
        options.until = 0.2;
        options.logLevel = c.level;
        std::string said;
        // run() would not do here: it holds back the very log lines whose presence on stderr is
        // being tested.
        ASSERT_EQ(runShowingLog(said), 0) << said;

        auto logged = eventsOf(traceEvents(), "log");
        for (const auto& [level, text] : lines) {
            // Level, tag and text must agree within one event; matches spread over several events
            // do not count.
            bool traced = false;
            for (const auto& e : logged)
                traced = traced || (e["level"] == level && e["tag"] == "probe" && e["text"] == text);
            EXPECT_TRUE(traced) << level << "\n" << listed(logged);
            // The conversion to std::string compares the texts. Both sides are const char*, and
            // comparing those directly would compare addresses.
            bool wanted = std::find_if(c.shown.begin(), c.shown.end(),
                                       [&](const char* shown) { return std::string(shown) == level; }) != c.shown.end();
            // Comparing two booleans fails the test both ways: when a wanted line is absent and
            // when an unwanted one shows. The line looked for reads, for example, "[probe]
            // warning: a warning line".
            EXPECT_EQ(said.find(std::string("[probe] ") + level + ": " + text) != std::string::npos, wanted)
                << level << "\n" << said;
        }
    }
}

// The shell's own debug line for a level tap, and the host's calls inward beside the game's outward
// ones: each at the frame the game runs it, ahead of what it does.
TEST_F(ProgramTest, TraceShowsHostCallbacksAndTheShellsDebugLines) {
    options.startClass = "LevelScreen";
    // Each + counts from the line before, and the first from the moment LevelScreen shows. With
    // that moment as 0, the callbacks come at 0.5 s and 1 s, the tap at 3.5 s and the last
    // callback at 4.5 s.
    options.replayFile = write("play.txt",
                               "0 wait-scene LevelScreen\n"
                               "+0.5 host getMorePath \"more pic.png\"\n"
                               "+0.5 host getMoreAppExtras 3 -1 7\n"
                               "+2.5 tapon \"Level_2.png\"\n"
                               "+1 host InternetTrueCallback\n");
    options.traceFile = (folder / "trace.jsonl").string();
    std::string said;
    ASSERT_EQ(run(said), 0) << said;
    auto events = traceEvents();

    auto callbacks = eventsOf(events, "callback");
    ASSERT_EQ(callbacks.size(), 3u) << listed(callbacks);
    EXPECT_EQ(callbacks[0]["name"], "getMorePath");
    EXPECT_EQ(callbacks[0]["args"], nlohmann::json::array({"more pic.png"}));
    EXPECT_EQ(callbacks[1]["name"], "getMoreAppExtras");
    // Arguments stay strings in the trace, even where the callback takes numbers.
    EXPECT_EQ(callbacks[1]["args"], nlohmann::json::array({"3", "-1", "7"}));
    EXPECT_EQ(callbacks[2]["name"], "InternetTrueCallback");
    // A callback without arguments still has the args key, with an empty array.
    EXPECT_EQ(callbacks[2]["args"], nlohmann::json::array());
    EXPECT_NEAR(callbacks[1]["t"].get<double>() - callbacks[0]["t"].get<double>(), 0.5, 1e-3);

    // Finds an event by comparing the whole JSON value. One that is absent gives events.size(),
    // which sorts after every real position.
    auto indexOf = [&](const nlohmann::json& wanted) {
        return std::find(events.begin(), events.end(), wanted) - events.begin();
    };
    // Returns a pointer into events, which must not change while it is in use. value() with a
    // default lets events without a text field pass through the comparison.
    auto logLine = [&](const char* text) -> const nlohmann::json* {
        for (const auto& e : events)
            if (e.value("ev", "") == "log" && e.value("text", "") == text) return &e;
        return nullptr;
    };
    const nlohmann::json* picture = logLine("MoreAppBTNImgPath : more pic.png");
    ASSERT_NE(picture, nullptr) << listed(eventsOf(events, "log"));
    EXPECT_EQ((*picture)["level"], "debug");
    EXPECT_EQ((*picture)["t"], callbacks[0]["t"]) << "the callback shows at the frame it runs";
    // Equal times cannot show which came first, so the order is checked by position in the trace.
    EXPECT_LT(indexOf(callbacks[0]), indexOf(*picture));
    const nlohmann::json* network = logLine("InternetTrueCallback");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ((*network)["t"], callbacks[2]["t"]);

    // The replay's line runs before the frame; the game sees the callback in that frame's tick.
    auto touches = eventsOf(events, "touch");
    ASSERT_EQ(touches.size(), 2u) << listed(touches);
    // The touch is traced at the time before the tick and the callback at the time within it.
    // Lines one second apart therefore show 1 s plus one frame, about 1.0167 s.
    EXPECT_NEAR(callbacks[2]["t"].get<double>() - touches[0]["t"].get<double>(), 1.0 + 1.0 / 60.0, 1e-3);

    const nlohmann::json* level = logLine("Level : 2");
    ASSERT_NE(level, nullptr) << "the level select's tap on a level shows in the trace\n" << listed(eventsOf(events, "log"));
    EXPECT_EQ((*level)["level"], "debug");
    EXPECT_GT((*level)["t"].get<double>(), touches[0]["t"].get<double>());
}

TEST_F(ProgramTest, StopSignalEndsTheRunAtTheNextFrameWithItsExitStatus) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        options.startClass = "ChattyScene";
        options.traceFile = (folder / "trace.jsonl").string();
        // Far past the signal at 0.5 s, so a stop that does not work shows as a wrong status and a
        // late last frame.
        options.until = 30;
        ChattyLayer::signalToRaise = signal;
        std::string said;
        // The shell's convention for a process ended by a signal: 143 for SIGTERM, which is 15,
        // and 130 for SIGINT, which is 2.
        EXPECT_EQ(run(said), 128 + signal) << said;
        EXPECT_NE(said.find(std::string("stopped by SIG") + sigabbrev_np(signal)), std::string::npos) << said;
        // Raised in the frame that reaches 0.5 s: that frame ends, no other starts.
        EXPECT_NEAR(ChattyLayer::lastFrameSeen, 0.5, 2.0 / 60.0);
        auto events = traceEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_LE(events.back()["t"].get<double>(), 0.5 + 2.0 / 60.0) << listed(events);

        // The handler lasts for the run only.
        struct sigaction now = {};
        // A null new action changes nothing and only reads back the handler in force.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST_F(ProgramTest, TraceThatCannotBeWrittenStopsTheRunWithOneMessage) {
    options.startClass = "ChattyScene";
    // This device opens without trouble and then fails each write for lack of space. The failure
    // thus comes during the run and gives status 1, unlike the path that cannot be opened, which
    // gives 2.
    options.traceFile = "/dev/full";
    options.until = 30;
    std::string said;
    EXPECT_EQ(run(said), 1);
    const std::string message = "cannot write trace \"/dev/full\": No space left on device";
    ASSERT_NE(said.find(message), std::string::npos) << said;
    // The first and the last place found are the same only if the message appears once, so a
    // message repeated for each failed write would fail here.
    EXPECT_EQ(said.find(message), said.rfind(message)) << said;
    EXPECT_LT(ChattyLayer::lastFrameSeen, 1.0) << "the run went on without its trace";
}

}  // namespace
