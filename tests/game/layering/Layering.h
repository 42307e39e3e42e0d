// The include rules between the source folders: the engine never includes the game; the game never
// includes SDL or GL; inside the game, core includes only the engine, kit and shell include core,
// shell may include kit, and a level folder includes core and kit only, never the shell nor another
// level. game/levels/AllLevels, which registers every folder, may include any of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// One include as written: the file it stands in (relative to the source root, with '/'), its line,
// the name between the quotes or angle brackets, and whether they were angle brackets.
struct Include {
    std::string file;
    int line = 0;
    std::string name;
    bool angled = false;
};

// Why an include from `file` of `name` crosses the rules; empty when it is allowed. A quoted name
// without a folder that stands beside the including file is taken as that file.
std::string breach(const std::string& file, const std::string& name, bool angled);

// Every include of the C++ sources under root/folder, in file and line order.
std::vector<Include> includesUnder(const std::filesystem::path& root, const std::string& folder);

}  // namespace layering
