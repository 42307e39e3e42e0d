// Shader programs by name, shared by every node that draws with them ("hue_program" and the like).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/ShaderProgram.h"

namespace stage {

class ProgramCache {
public:
    // The standard textured-colour program is always there under this name.
    static constexpr const char* kDefaultProgram = "position_texture_color";

    static ProgramCache& instance();
    // Retains the program; a program already under the name is replaced.
    void add(const std::string& name, ShaderProgram* program);
    // nullptr when there is none of that name.
    ShaderProgram* get(const std::string& name);
    void remove(const std::string& name);
    // Drops every program but the standard one.
    void clear();

private:
    ProgramCache();
    std::unordered_map<std::string, RefPtr<ShaderProgram>> programs_;
};

}  // namespace stage
