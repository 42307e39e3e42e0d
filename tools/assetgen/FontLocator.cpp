/*
 * Maps font file stems to paths and answers lookups from that map. The first lookup walks the
 * system and home font folders, so a face installed after that is not seen. From then on the map
 * is only read, which is why lookups need no lock.
 */
#include "FontLocator.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace assetgen {
namespace {

std::map<std::string, std::filesystem::path> scanFaces() {
    std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) roots.push_back(std::filesystem::path(home) / ".local/share/fonts");
    std::map<std::string, std::filesystem::path> faces;
    for (const auto& root : roots) {
        std::error_code ec;
        // A root that does not exist sets ec and ends its loop at once; an error midway keeps the
        // faces found so far.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& path = it->path();
            const auto ext = path.extension();
            // emplace keeps the first path for a stem, so system folders win over the home folder.
            if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") faces.emplace(path.stem().string(), path);
        }
    }
    return faces;
}

}  // namespace

std::optional<std::filesystem::path> findInstalledFace(const std::string& stem) {
    static std::once_flag once;
    static std::map<std::string, std::filesystem::path> faces;
    std::call_once(once, [] { faces = scanFaces(); });
    auto it = faces.find(stem);
    if (it == faces.end()) return std::nullopt;
    return it->second;
}

}  // namespace assetgen
