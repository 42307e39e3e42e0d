// Where the checks find the game's sources, the manifests and the generated pack.
#pragma once

#include <filesystem>

namespace assetpack {

// The fixtures folder is <repo>/tests/fixtures; folded lexically, since it need not exist.
inline std::filesystem::path repoRoot() {
    return (std::filesystem::path(STAGE_FIXTURES_DIR) / ".." / "..").lexically_normal();
}
inline std::filesystem::path gameSources() { return repoRoot() / "game"; }
inline std::filesystem::path manifestFolder() { return repoRoot() / "assets"; }
inline std::filesystem::path dynamicNamesFile() { return manifestFolder() / "dynamic-names.txt"; }
inline std::filesystem::path packFolder() { return STAGE_ASSET_PACK_DIR; }

}  // namespace assetpack
