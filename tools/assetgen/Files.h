// Whole-file reads and writes the generator needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Empty when the file is missing or unreadable.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path);

// Writes bytes to folder/name through a temporary file and a rename, so a half-written file never shows.
void writeFileAtomically(const std::filesystem::path& folder, const std::string& name, const void* data, std::size_t size);

// True when the file already holds exactly this text (saves rewriting unchanged files).
bool fileHolds(const std::filesystem::path& path, const std::string& text);

}  // namespace assetgen
