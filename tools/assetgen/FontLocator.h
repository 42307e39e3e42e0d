// Finds installed font faces by file stem ("LiberationSans-Bold") under the system font folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace assetgen {

// Thread-safe; the folders are scanned once, on first use.
std::optional<std::filesystem::path> findInstalledFace(const std::string& stem);

}  // namespace assetgen
