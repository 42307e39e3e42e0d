/*
 * Finds the include lines of a source tree and judges them against the layer order.
 * includesUnder() walks a folder and lists each include with its file, line, name and form.
 * breach() takes one such include and returns the broken rule as text, or an empty string when it
 * is allowed. Both work on paths relative to the source root with forward slashes, since the rules
 * are plain prefix tests.
 */
#include "Layering.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string_view>

namespace layering {

namespace {

// substr() clamps to the text's length, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The folder right under game/levels/ ("morning"), or empty for files that stand in game/levels/.
std::string levelFolderOf(const std::string& path) {
    constexpr std::string_view kLevels = "game/levels/";
    if (!startsWith(path, kLevels)) return {};
    std::string rest = path.substr(kLevels.size());
    std::size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

bool isSdlOrGl(const std::string& name) {
    for (std::string_view family : {"SDL", "GL/", "GLES", "EGL/", "KHR/", "epoxy/", "glad/"})
        if (startsWith(name, family)) return true;
    return false;
}

// The name as a path from the source root: quoted names without a folder are the includer's
// neighbours.
std::string targetOf(const std::string& file, const std::string& name, bool angled) {
    // In game/kit/A.cpp, "B.h" becomes game/kit/B.h, while "engine/B.h" and angled names stay as
    // written.
    if (angled || name.find('/') != std::string::npos) return name;
    std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}

}  // namespace

std::string breach(const std::string& file, const std::string& name, bool angled) {
    const std::string target = targetOf(file, name, angled);
    if (startsWith(file, "engine/")) {
        if (startsWith(target, "game/") || startsWith(target, "host/")) return "the engine never includes the game";
        return {};
    }
    // Files outside engine/ and game/ are under no rule.
    if (!startsWith(file, "game/")) return {};
    if (isSdlOrGl(name)) return "the game never includes SDL or GL";
    if (startsWith(target, "host/")) return "the game never includes the program";
    if (startsWith(file, "game/core/")) {
        if (startsWith(target, "game/") && !startsWith(target, "game/core/")) return "core includes only the engine";
        return {};
    }
    if (startsWith(file, "game/kit/")) {
        if (startsWith(target, "game/shell/")) return "the kit includes no shell screen";
        if (startsWith(target, "game/levels/")) return "the kit includes no level";
        return {};
    }
    if (startsWith(file, "game/shell/")) {
        if (startsWith(target, "game/levels/")) return "the shell includes no level";
        return {};
    }
    // Files in no level folder, such as those directly in game/levels/, have only the checks
    // above.
    const std::string folder = levelFolderOf(file);
    if (folder.empty()) return {};
    if (startsWith(target, "game/shell/")) return "a level includes core and kit only, never the shell";
    // A target directly in game/levels/ has an empty folder name, which also differs, so it is
    // refused too.
    if (startsWith(target, "game/levels/") && levelFolderOf(target) != folder)
        return "a level never includes another level";
    return {};
}

std::vector<Include> includesUnder(const std::filesystem::path& root, const std::string& folder) {
    namespace fs = std::filesystem;
    // Group 1 is the opening mark, which tells angled from quoted, and group 2 the name. The
    // anchor skips includes behind a line comment.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> files;
    // Throws if the folder does not exist, so a mistyped name cannot pass as an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // Directory order is unspecified; sorting keeps the result the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<Include> includes;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, kInclude))
                includes.push_back({file, line, match[2].str(), match[1].str() == "<"});
        }
    }
    return includes;
}

}  // namespace layering
