#include "engine/render/Program.h"

namespace stage {

ProgramState* ProgramState::create(const std::string& programName) {
    auto* state = new (std::nothrow) ProgramState();
    if (!state) return nullptr;
    state->programName_ = programName;
    state->autorelease();
    return state;
}

}  // namespace stage
