// Shader programs by name, and the per-node state that picks one and sets its uniforms for each draw.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace stage {

class ProgramState : public Ref {
public:
    // The GPU renderer finds the program by this name in its program cache.
    static ProgramState* create(const std::string& programName);
    const std::string& programName() const { return programName_; }

private:
    ProgramState() = default;
    std::string programName_;
};

}  // namespace stage
