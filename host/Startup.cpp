/*
 * Fills the process-wide slots that the engine and the game read from: file paths, settings store,
 * random source, sound backend, host bridge and web address opener. The set-up functions work from
 * the options or the headless flag, and an empty or absent option falls back on a default path or
 * the clock. Only setUpFiles returns a failure, as text. tearDown empties the slots again, so
 * set-up can be repeated in one process.
 */
#include "host/Startup.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Texture.h"
#include "game/core/demoClass.h"
#include "host/CommandLine.h"
#include "host/DesktopHost.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "lisa-john";

#ifdef STAGE_DEFAULT_ASSETS
constexpr const char* kDefaultAssets = STAGE_DEFAULT_ASSETS;
#else
constexpr const char* kDefaultAssets = "assets";
#endif

}  // namespace

std::string dataDirectory() { return stage::Files::dataDirectoryFor(kProgram); }

std::string defaultSettingsFile() { return (fs::path(dataDirectory()) / "settings.json").string(); }

std::string executableDirectory() {
    std::error_code error;
    // Linux exposes the running binary as this link; if it cannot be read, the current folder is
    // used instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

std::string setUpFiles(const Options& options) {
    std::string assets = options.assetsDir.empty() ? kDefaultAssets : options.assetsDir;
    std::error_code error;
    if (!fs::is_directory(assets, error)) return "no asset folder \"" + assets + "\"";
    stage::Files& files = stage::Files::instance();
    // The second folder is optional: only the first is checked above.
    files.setSearchPaths({assets, (fs::path(executableDirectory()) / "assets").string()});
    files.setWritablePath(dataDirectory());
    return {};
}

void setUpSettings(const Options& options) {
    std::string path = options.settingsFile.empty() ? defaultSettingsFile() : options.settingsFile;
    stage::SettingsStore::setInstance(std::make_unique<stage::SettingsStore>(path));
}

uint64_t seedRandom(const Options& options) {
    // Presence is tested, not value, so a given seed of 0 is used as 0.
    uint64_t seed = options.seed ? *options.seed
                                 : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    stage::Random::shared().seed(seed);
    return seed;
}

void setUpAudio(bool headless) {
    // The final 0 keeps a driver already set in the environment. The variable goes in before the
    // backend exists, so it is there whenever SDL opens the sound device.
    if (headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    stage::Audio::setInstance(std::make_unique<stage::SdlAudio>());
}

void setUpHost(TraceWriter* trace, bool headless) {
    game::demoClass::setHost(std::make_shared<DesktopHost>(trace));
    // The trace's url events come from the observer; a headless run opens nothing.
    if (headless) stage::Application::setUrlOpener([](const std::string&) { return true; });
}

void tearDown() {
    stage::TextureCache::instance().removeAllTextures();
    stage::Audio::setInstance(nullptr);
    stage::SettingsStore::setInstance(nullptr);
    game::demoClass::setHost(nullptr);
    stage::Application::setUrlOpener(nullptr);
    stage::Files::instance().setSearchPaths({});
    stage::Log::resetMissing();
}

}  // namespace host
