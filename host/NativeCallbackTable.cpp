/*
 * Maps callback names to game functions through a constant table, whose rows pair a name with an
 * argument form, help text and a small lambda that converts the words and makes the call. A caller
 * finds a row with findNativeCallback, passes the words through checkNativeArguments, then calls
 * the row's invoke. That order matters, because the converters behind the lambdas do not report a
 * word they cannot read. The checker and the converters share readFlag and readInteger, so a word
 * that passes the check is one the call can convert.
 */
#include "host/NativeCallbackTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "game/core/NativeCallbacks.h"

namespace host {

namespace {

using Args = std::vector<std::string>;

// The match is exact, so "True" is refused. On refusal out keeps the value it had, which is why
// callers initialise it.
bool readFlag(const std::string& word, bool& out) {
    if (word == "true" || word == "1") return out = true, true;
    if (word == "false" || word == "0") return out = false, true;
    return false;
}

bool readInteger(const std::string& word, int& out) {
    if (word.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would make a
    // good number look bad.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    // Three different failures meet here: errno for a value beyond long, the end pointer for
    // leftovers as in "12x", and the range test for a value such as 3000000000 that fits a 64-bit
    // long but not an int.
    if (errno != 0 || end != word.c_str() + word.size() || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Needs at least one word, since at(0) throws on an empty list; the Flag check demands exactly
// one.
bool flagOf(const Args& args) {
    bool value = false;
    readFlag(args.at(0), value);
    return value;
}

std::vector<int> integersOf(const Args& args) {
    std::vector<int> values;
    // Each word yields one value, so positions are kept. An unreadable word would become 0, but
    // the Integers check refuses such a list beforehand.
    for (const std::string& word : args) {
        int value = 0;
        readInteger(word, value);
        values.push_back(value);
    }
    return values;
}

// Even words are the paths, odd words their links.
std::vector<std::string> everyOther(const Args& args, size_t first) {
    // With the words a.png, u1, b.png, u2, first = 0 gives a.png and b.png, and first = 1 gives u1
    // and u2. An even word count keeps both lists the same length.
    std::vector<std::string> out;
    for (size_t i = first; i < args.size(); i += 2) out.push_back(args[i]);
    return out;
}

namespace native = game::native;

// The lambdas capture nothing, so they convert to the plain function pointer in invoke. A row's
// form must suit its lambda: one that reads a.at(0) needs Text or Flag, which guarantee that word.
constexpr NativeCallback kCallbacks[] = {
    {"getMorePath", NativeArguments::Text, "PATH", "the cross-promotion button's picture",
     [](const Args& a) { native::getMorePath(a.at(0)); }},
    {"isMoreAppShowFromService", NativeArguments::Flag, "true|false", "show the cross-promotion button",
     [](const Args& a) { native::isMoreAppShowFromService(flagOf(a)); }},
    {"isshowFullAdAtLevelScreenFromService", NativeArguments::Flag, "true|false", "interstitial on the level select",
     [](const Args& a) { native::isshowFullAdAtLevelScreenFromService(flagOf(a)); }},
    {"FullAdClosedCallback", NativeArguments::Flag, "true|false", "the interstitial was closed",
     [](const Args& a) { native::FullAdClosedCallback(flagOf(a)); }},
    {"PauseView", NativeArguments::None, "", "pause the director", [](const Args&) { native::PauseView(); }},
    {"ResumeView", NativeArguments::None, "", "resume the director", [](const Args&) { native::ResumeView(); }},
    {"getMoreAppImgPath", NativeArguments::PathUrlPairs, "[PATH URL]...", "the more-games pictures and links",
     [](const Args& a) { native::getMoreAppImgPath(everyOther(a, 0), everyOther(a, 1)); }},
    {"getMoreAppBtnImgPath", NativeArguments::PathUrlPairs, "[PATH URL]...", "the more-apps pictures and links",
     [](const Args& a) { native::getMoreAppBtnImgPath(everyOther(a, 0), everyOther(a, 1)); }},
    {"getMoreAppExtras", NativeArguments::Integers, "[N]...", "display, refresh and button rates",
     [](const Args& a) { native::getMoreAppExtras(integersOf(a)); }},
    {"ScaleMyView", NativeArguments::Text, "PIXELS", "the banner's height: squash the running scene",
     [](const Args& a) { native::ScaleMyView(a.at(0)); }},
    {"videoFailCallback", NativeArguments::None, "", "a video advert failed", [](const Args&) { native::videoFailCallback(); }},
    {"InternetFalseCallback", NativeArguments::None, "", "the network went away",
     [](const Args&) { native::InternetFalseCallback(); }},
    {"InternetTrueCallback", NativeArguments::None, "", "the network came back",
     [](const Args&) { native::InternetTrueCallback(); }},
    {"SignInSuccessfully", NativeArguments::None, "", "leaderboard sign-in done",
     [](const Args&) { native::SignInSuccessfully(); }},
    {"SignOutSuccessfully", NativeArguments::None, "", "leaderboard sign-out done",
     [](const Args&) { native::SignOutSuccessfully(); }},
};

}  // namespace

std::span<const NativeCallback> nativeCallbacks() { return kCallbacks; }

// The result points into the static table, so it stays valid and nobody frees it. Names compare by
// content and case; an unknown one gives nullptr.
const NativeCallback* findNativeCallback(std::string_view name) {
    for (const NativeCallback& callback : kCallbacks)
        if (name == callback.name) return &callback;
    return nullptr;
}

std::string checkNativeArguments(const NativeCallback& callback, const std::vector<std::string>& arguments) {
    std::string name = callback.name;
    switch (callback.form) {
        case NativeArguments::None:
            return arguments.empty() ? "" : name + " takes no arguments";
        case NativeArguments::Text:
            return arguments.size() == 1 ? "" : name + " takes one argument, " + callback.arguments;
        case NativeArguments::Flag: {
            bool value = false;
            return arguments.size() == 1 && readFlag(arguments[0], value) ? "" : name + " takes true or false";
        }
        // Zero words also count as even, so an empty list passes.
        case NativeArguments::PathUrlPairs:
            return arguments.size() % 2 == 0 ? "" : name + " takes pairs of PATH URL";
        case NativeArguments::Integers:
            // Stops at the first word that is not an int and quotes it in the message. No words at
            // all is accepted.
            for (const std::string& word : arguments) {
                int value = 0;
                if (!readInteger(word, value)) return name + " takes whole numbers, not \"" + word + "\"";
            }
            return "";
    }
    return "";
}

}  // namespace host
