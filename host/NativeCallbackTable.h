// The game's native callbacks by name, for the replay's `host NAME ARGS...`: how each one's
// arguments are written on a replay line, checked when the file is read, and the call itself.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class NativeArguments {
    None,          // no arguments
    Text,          // one word (quote it to hold spaces)
    Flag,          // true, false, 1 or 0
    PathUrlPairs,  // PATH URL, PATH URL, ... (none empties the lists)
    Integers,      // any number of whole numbers
};

struct NativeCallback {
    const char* name = "";
    NativeArguments form = NativeArguments::None;
    const char* arguments = "";  // for the help text
    const char* help = "";
    // Runs the callback; the arguments have passed checkNativeArguments.
    void (*invoke)(const std::vector<std::string>& arguments) = nullptr;
};

std::span<const NativeCallback> nativeCallbacks();
const NativeCallback* findNativeCallback(std::string_view name);
// "" when the arguments fit the callback, or what is wrong with them.
std::string checkNativeArguments(const NativeCallback& callback, const std::vector<std::string>& arguments);

}  // namespace host
