/*
 * Turns the host's calls into changes of the game's globals, director pauses and log lines. An
 * entry point with an effect first filters or parses its arguments on the calling thread, then
 * posts a lambda that owns the results, and only that lambda touches globals or the director. The
 * kept functions blank out unusable entries instead of removing them. Whether a picture file is
 * really there is a separate question, answered by isUsableHostPicture at the time of asking.
 */
#include "game/core/NativeCallbacks.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "game/core/GameState.h"
#include "game/core/demoClass.h"

namespace game::native {

namespace {

constexpr const char* kTag = "native";
constexpr size_t kMaxPathLength = 4096;

bool couldNameAFile(const std::string& path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    for (char c : path) {
        // Where char is signed, the bytes of a non-ASCII UTF-8 name are negative and would pass
        // for control characters without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

void onFrameThread(std::function<void()> effect) {
    stage::Director::getInstance()->getScheduler()->runOnFrameThread(std::move(effect));
}

void logList(const char* what, const std::vector<std::string>& entries) {
    stage::Log::debug(kTag, "%s: %zu entries", what, entries.size());
    for (const std::string& entry : entries) stage::Log::debug(kTag, "%s : %s", what, entry.c_str());
}

// A pair of globals the host fills together: picture i goes with link i.
struct PictureLists {
    std::vector<std::string>* paths = nullptr;
    std::vector<std::string>* urls = nullptr;
    const char* pathsName = "";
    const char* urlsName = "";
};

void postPicturesAndLinks(PictureLists lists, std::vector<std::string> paths, std::vector<std::string> urls) {
    // The filtering runs in the capture list, so still on the caller's thread; the pointers to the
    // globals are followed only in the body. Both lists are replaced in one effect, so no frame
    // sees new pictures with old links.
    onFrameThread([lists, paths = keptPaths(std::move(paths)), urls = keptLinks(std::move(urls))] {
        *lists.paths = paths;
        *lists.urls = urls;
        logList(lists.pathsName, paths);
        logList(lists.urlsName, urls);
    });
}

}  // namespace

void getMorePath(std::string path) {
    onFrameThread([path = keptPath(std::move(path))] {
        game::MoreAppPath = path;
        stage::Log::debug(kTag, "MoreAppBTNImgPath : %s", path.c_str());
        stage::Log::debug(kTag, "img Path 1");
    });
}

void isMoreAppShowFromService(bool show) {
    // The game:: prefix is needed here and in the next function: inside game::native the bare name
    // means the function itself, not the global.
    onFrameThread([show] { game::isMoreAppShowFromService = show; });
}

void isshowFullAdAtLevelScreenFromService(bool show) {
    onFrameThread([show] { game::isshowFullAdAtLevelScreenFromService = show; });
}

void FullAdClosedCallback(bool closed) {
    onFrameThread([closed] { game::FullAdClosed = closed; });
}

void PauseView() {
    onFrameThread([] { stage::Director::getInstance()->pause(); });
}

void ResumeView() {
    onFrameThread([] { stage::Director::getInstance()->resume(); });
}

void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    postPicturesAndLinks({&game::MoreAppImgPath, &game::MoreAppImgUrl, "MoreAppImgPath", "MoreAppImgUrl"},
                         std::move(paths), std::move(urls));
}

void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> urls) {
    postPicturesAndLinks({&game::MoreAppBTNImgPath, &game::MoreAppBTNImgUrl, "MoreAppBTNImgPath", "MoreAppBTNImgUrl"},
                         std::move(paths), std::move(urls));
}

void getMoreAppExtras(std::vector<int> values) {
    onFrameThread([values = std::move(values)] {
        game::MoreAppExtras = values;
        // A short list changes only the rates it reaches: two values set the first two and leave
        // MoreBTNRefreshRate as it was.
        if (values.size() > 0) game::MoreInterstitialDisplayRate = values[0];
        if (values.size() > 1) game::MoreInterstitialRefreshRate = values[1];
        if (values.size() > 2) game::MoreBTNRefreshRate = values[2];
    });
}

void ScaleMyView(std::string_view pixels) {
    // Parsed before posting, because a string_view does not own its text and the caller's buffer
    // may be gone when the effect runs.
    onFrameThread([number = leadingInteger(pixels)] {
        game::IsScaleWithAnimation = true;
        // Both globals are set before the scaling call below. The 1 is added after the conversion
        // to float, so even INT_MAX cannot overflow; "90" gives 91, and text without a number
        // gives 1.
        game::ScalePixels = static_cast<float>(number) + 1.0f;
        if (stage::Director::getInstance()->getRunningScene())
            demoClass::ScaleMyView_Global();
        else
            demoClass::host().call(HostMethod{kAndroidJNI, "taskbarRemoveCallback", "()V"}, {});
        stage::Log::debug(kTag, "%d View Scale", number);
    });
}

void videoFailCallback() {
    onFrameThread([] { stage::Log::debug(kTag, "videoFailCallback"); });
}

void InternetFalseCallback() {
    onFrameThread([] { stage::Log::debug(kTag, "InternetFalseCallback"); });
}

void InternetTrueCallback() {
    onFrameThread([] { stage::Log::debug(kTag, "InternetTrueCallback"); });
}

void SignInSuccessfully() {}
void SignOutSuccessfully() {}

int leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Gathered as a negative number: its range reaches INT_MIN.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // For "42px" the value goes 0, -4, -42, stops at the p and is turned into 42 below.
        value = value * 10 - (text[i] - '0');
        // Checked after each digit, so a long run of digits is given up well before it could
        // overflow long long.
        if (value < INT_MIN) return 0;
    }
    if (!negative) {
        // "2147483648" arrives here as INT_MIN, which has no positive counterpart in an int, so it
        // gives 0; with a minus sign the same digits are kept.
        if (value < -INT_MAX) return 0;
        value = -value;
    }
    return static_cast<int>(value);
}

bool isUsableHostPicture(const std::string& path) {
    if (!couldNameAFile(path)) return false;
    // With an error_code the filesystem calls report failure instead of throwing, so an unreadable
    // path simply gives false.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error) return false;
    auto bytes = std::filesystem::file_size(path, error);
    // The file may vanish between the two calls, so the error is tested before the size means
    // anything.
    return !error && bytes > 0 && bytes <= kMaxPictureBytes;
}

std::vector<std::string> keptLinks(std::vector<std::string> urls) {
    for (std::string& url : urls)
        if (!stage::Application::isOpenableUrl(url)) url.clear();
    return urls;
}

std::string keptPath(std::string path) { return couldNameAFile(path) ? path : std::string{}; }

std::vector<std::string> keptPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) path = keptPath(std::move(path));
    return paths;
}

}  // namespace game::native
