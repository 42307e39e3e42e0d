/*
 * Turns the game's static calls into host method calls made of a class name, a method name and a
 * signature, sent through callHost to the one HostBridge that currentHost keeps. The bool and
 * float queries pass the optional result through answerOr, which settles on a fallback value. The
 * other host calls drop the result. ScaleMyView_Global goes to squashForBanner instead of the
 * host.
 */
#include "game/core/demoClass.h"

#include "engine/base/Log.h"
#include "game/core/LoggingHost.h"
#include "game/core/SceneRatio.h"

namespace game {

namespace {

// A JNI method descriptor: no parameters, void result. Calls that pass arguments or read an answer
// must name their own.
constexpr std::string_view kNoArguments = "()V";

// Returns the pointer by reference so that setHost can replace it in place. The static is built on
// first use, so a call made before setHost still finds a host.
std::shared_ptr<HostBridge>& currentHost() {
    static std::shared_ptr<HostBridge> host = std::make_shared<LoggingHost>();
    return host;
}

std::optional<HostResult> callHost(std::string_view hostClass, std::string_view name,
                                   std::string_view signature = kNoArguments,
                                   std::vector<HostArgument> arguments = {}) {
    return demoClass::host().call(HostMethod{hostClass, name, signature}, arguments);
}

// T must be one of the types HostResult can hold. The match is exact, with no conversion: a float
// answer to a bool question gives the fallback, just as no answer does.
template <class T>
T answerOr(const std::optional<HostResult>& result, T fallback) {
    if (!result) return fallback;
    const T* value = std::get_if<T>(&*result);
    return value ? *value : fallback;
}

}  // namespace

void demoClass::setHost(std::shared_ptr<HostBridge> host) {
    // Null is replaced here because host() dereferences the pointer unchecked.
    currentHost() = host ? std::move(host) : std::make_shared<LoggingHost>();
}

// Don't keep this reference across setHost, which lets go of the bridge behind it.
HostBridge& demoClass::host() { return *currentHost(); }

void demoClass::getInstance() { callHost(kHostActivity, "getInstance"); }
void demoClass::VantorPromotion_ShowMoreButton() { callHost(kHostActivity, "showMore"); }
void demoClass::VantorPromotion_HideMoreButton() { callHost(kHostActivity, "hideMore"); }

void demoClass::VantorPromotion_ShowHomeScreenPopup(bool show) {
    // The flag travels in the method name, so the call needs no argument and the default signature
    // fits.
    callHost(kHostActivity, show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() { callHost(kVantorActivity, "showInterstitialAd"); }
void demoClass::Show_Banner() { callHost(kHostActivity, "adshow"); }
void demoClass::Hide_Banner() { callHost(kHostActivity, "adhide"); }
void demoClass::Show_Small_Ad() { callHost(kVantorActivity, "showRectAd"); }
void demoClass::Hide_Small_Ad() { callHost(kVantorActivity, "hideRectAd"); }

bool demoClass::isNewVersionOfAppInstalled() {
    bool newer = answerOr(callHost(kHostActivity, "CheckInstalledAppVersion", "()Z"), false);
    stage::Log::debug("bridge", "CheckInstalledAppVersion==========%u", static_cast<unsigned>(newer));
    return newer;
}

void demoClass::MoreAppBTNOnClickListener(bool) { callHost(kHostActivity, "MoreAppBTNOnClickListenerF"); }
void demoClass::rateThisApp() { callHost(kAndroidJNI, "rateThisApp"); }
void demoClass::signIn() { callHost(kHostActivity, "signin"); }
void demoClass::signOut() { callHost(kHostActivity, "signout"); }

void demoClass::submitScore(int score, const std::string& board) {
    // The order is turned round to match the descriptor, string first and then int:
    // submitScore(120, "easy") sends {"easy", 120}.
    callHost(kHostActivity, "submitScore", "(Ljava/lang/String;I)V", {board, score});
}

void demoClass::showLeaderboard(const std::string& board) {
    callHost(kHostActivity, "showLeaderboard", "(Ljava/lang/String;)V", {board});
}

void demoClass::setMultiTouchOn(bool on) { callHost(kSurfaceView, on ? "multitouchon" : "multitouchoff"); }

float demoClass::GetSoundDuration(const std::string& file) {
    // A caller can't tell a missing answer from a duration of 0, as both arrive as 0.0f.
    float duration = answerOr(callHost(kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F", {file}), 0.0f);
    stage::Log::debug("bridge", "abc=======%f", static_cast<double>(duration));
    return duration;
}

bool demoClass::CheckInternetConnection() {
    callHost(kVantorActivity, "isInternetAvailable");
    return false;
}

void demoClass::ScaleMyView_Global() { squashForBanner(); }

}  // namespace game
