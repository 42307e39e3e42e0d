// Replay script reader on arbitrary bytes: a refused script names the file and line and yields no
// commands; an accepted one holds only what the player can play (times within a day, points and
// drags within bounds, known host callbacks with arguments that fit them).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/NativeCallbackTable.h"
#include "host/ReplayScript.h"

using host::ReplayCommand;
using Kind = ReplayCommand::Kind;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkCommand(const ReplayCommand& command) {
    check(std::isfinite(command.time) && command.time >= 0.0 && command.time <= host::kMaxGameSeconds);
    check(command.line >= 1);
    switch (command.kind) {
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: check(command.numbers.size() == 2); break;
        case Kind::Drag:
            check(command.numbers.size() == 5);
            check(command.numbers[4] >= 0.0f && command.numbers[4] <= host::kMaxGameSeconds);
            break;
        case Kind::TapOn: check(!command.name.empty() && command.index >= 0); break;
        case Kind::Host: {
            const host::NativeCallback* callback = host::findNativeCallback(command.name);
            check(callback && host::checkNativeArguments(*callback, command.args).empty());
            break;
        }
        case Kind::Shot: check(!command.name.empty() && command.name.find('/') == std::string::npos); break;
        default: break;
    }
    for (std::size_t i = 0; i < command.numbers.size() && i < 4; ++i)
        check(std::isfinite(command.numbers[i]) && std::fabs(command.numbers[i]) <= host::kMaxCoordinate);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    host::ReplayParseResult result = host::parseReplay(text, "fuzz.replay");
    if (!result.ok()) {
        check(result.error.rfind("fuzz.replay:", 0) == 0 && result.commands.empty());
        return 0;
    }
    int line = 0;
    for (const ReplayCommand& command : result.commands) {
        checkCommand(command);
        check(command.line > line);
        line = command.line;
    }
    return 0;
}
