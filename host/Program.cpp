/*
 * Turns parsed options into one complete run and an exit status. The replay is parsed and the
 * trace opened before any game set-up, so a bad file ends the run early. Next come levels, files,
 * settings, random seed, audio, host and drawing, and after them the game is launched and a
 * headless or window loop takes over. A Session declared before that set-up undoes it on each
 * later return, and the order of the locals in runProgram decides what outlives what. When the
 * loop ends, a signal, a trace failure and a replay failure are looked at in that order.
 */
#include "host/Program.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Director.h"
#include "host/CommandLine.h"
#include "host/FrameDriver.h"
#include "host/GameStart.h"
#include "host/ReplayPlayer.h"
#include "host/RunLoops.h"
#include "host/Startup.h"
#include "host/StopSignals.h"
#include "host/TouchInput.h"
#include "host/TraceHooks.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

constexpr int kExitCannotStart = 1;
constexpr int kExitOnSignal = 128;  // plus the signal's number, as shells report a signalled program

void say(const std::string& message) { std::fprintf(stderr, "lisa-john: %s\n", message.c_str()); }

int complain(int status, const std::string& message) {
    say(message);
    return status;
}

// Fails in two ways, an unreadable file or a parse error, and both leave the text in error and
// return nullopt. A returned result therefore has its commands ready to use.
std::optional<ReplayParseResult> readReplay(const std::string& file, std::string& error) {
    std::optional<std::vector<uint8_t>> bytes = stage::Files::readFile(file);
    if (!bytes) {
        error = "cannot read the replay \"" + file + "\"";
        return std::nullopt;
    }
    ReplayParseResult parsed = parseReplay(std::string(bytes->begin(), bytes->end()), file);
    if (!parsed.ok()) {
        error = parsed.error;
        return std::nullopt;
    }
    return parsed;
}

// Everything the run set up, undone in the right order: the renderer goes while its GL context
// still lives, the observers before the objects they write to.
class Session {
public:
    // The body does the work explicitly because the default member order would not touch the
    // Director, a singleton that outlives the run. The log level goes back last, so messages
    // during teardown still obey the level of this run and the next one starts from Info.
    ~Session() {
        stage::Director::getInstance()->reset();
        hooks.reset();
        tearDown();
        window.reset();
        stage::Log::setStderrLevel(stage::LogLevel::Info);
    }

    std::unique_ptr<stage::GlWindow> window;
    std::unique_ptr<TraceHooks> hooks;
};

// The window, or the offscreen surface, with its renderer; a headless run without OpenGL goes on
// with the null renderer. False when a window was wanted and none could be made.
bool setUpDrawing(const Options& options, const RunEnvironment& environment, Session& session) {
    stage::Director* director = stage::Director::getInstance();
    // Without a window there is nothing to measure, so the frame size comes straight from the
    // options. The same is done below when headless OpenGL fails.
    if (environment.nullRenderer) {
        director->setFrameSize(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
        return true;
    }
    session.window = stage::GlWindow::create(windowConfigFor(options));
    if (!session.window) {
        if (!options.headless) return false;
        say("warning: OpenGL did not start headless (" + stage::GlWindow::lastError() +
            "): nothing is drawn and screenshots will fail");
        director->setFrameSize(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
        return true;
    }
    // The window has to exist first, since the renderer needs its GL context. The Director takes
    // ownership of the renderer, which is why Session resets the Director before the window.
    director->setRenderer(std::make_unique<stage::GlRenderer>());
    fitDirectorToWindow(*session.window);
    return true;
}

}  // namespace

int runProgram(const Options& options, const RunEnvironment& environment) {
    std::string error;
    std::optional<ReplayParseResult> replay;
    // The assignment sits inside the condition: without a replay file it is skipped and replay
    // stays empty, which later means that no player is built.
    if (!options.replayFile.empty() && !(replay = readReplay(options.replayFile, error))) return complain(kExitUsage, error);

    TraceWriter trace;
    if (!options.traceFile.empty() && !trace.open(options.traceFile, error)) return complain(kExitUsage, error);
    // This pointer is how the rest of the run learns whether to trace; nullptr stands for no
    // trace.
    TraceWriter* traceOrNull = trace.isOpen() ? &trace : nullptr;

    StopSignals stopSignals;
    stage::Log::setStderrLevel(options.logLevel);
    // Declared after trace so that it is destroyed first, while the hooks can still reach the
    // writer. Any return below this line runs the teardown.
    Session session;
    registerLevels();
    if (std::string problem = checkRequestedStart(options); !problem.empty()) return complain(kExitUsage, problem);
    if (std::string problem = setUpFiles(options); !problem.empty()) return complain(kExitUsage, problem);
    setUpSettings(options);
    uint64_t seed = seedRandom(options);
    // Printed when the user gave no seed, so that a run with a random one can be repeated.
    if (!options.seed) say("seed " + std::to_string(seed) + " (repeat with --seed " + std::to_string(seed) + ")");
    setUpAudio(options.headless);
    setUpHost(traceOrNull, options.headless);
    if (traceOrNull) session.hooks = std::make_unique<TraceHooks>(trace);

    if (!setUpDrawing(options, environment, session))
        return complain(kExitCannotStart, "cannot open the window: " + stage::GlWindow::lastError());

    launchGame();
    goWhereAsked(options);

    // Order counts here: the player keeps a reference to input, and the driver is handed pointers
    // to the player and the window. Locals die in reverse, so each goes before what it refers to,
    // and all of them before session.
    TouchInput input(traceOrNull);
    std::optional<ReplayPlayer> player;
    if (replay) player.emplace(std::move(replay->commands), options.replayFile, input, options.shotsDir, traceOrNull);
    FrameDriver driver(session.window.get(), player ? &*player : nullptr, traceOrNull, options.draw);
    RunContext run{options, driver, input, player ? &*player : nullptr, session.window.get(), traceOrNull};
    if (options.headless) runHeadless(run);
    else runWindow(run);

    // A signal outranks the other failures. SIGINT is 2, so the status is 130; sigabbrev_np
    // returns "INT" without the prefix, hence the "SIG" in the text.
    if (int signal = StopSignals::received())
        return complain(kExitOnSignal + signal, std::string("stopped by SIG") + sigabbrev_np(signal));
    if (trace.failed()) return complain(kExitCannotStart, trace.failure());
    if (player && player->failed()) return complain(kExitUsage, player->error());
    return 0;
}

// A command line error is reported before help is considered. The run itself uses the default
// environment, so OpenGL is attempted.
int programMain(const std::vector<std::string>& arguments) {
    CommandLineResult parsed = parseCommandLine(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "lisa-john: %s\n(lisa-john --help lists the options)\n", parsed.error.c_str());
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    return runProgram(parsed.options);
}

}  // namespace host
