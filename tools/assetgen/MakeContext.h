// What the makers of each kind share: the label font, the external tools found, a scratch folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LabelRenderer.h"

namespace assetgen {

struct Output {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

struct MakeContext {
    LabelRenderer* labels{nullptr};   // null: pictures without text
    bool haveLame{false};
    bool haveEspeak{false};
    std::filesystem::path scratchFolder;
    std::atomic<int> scratchCounter{0};
    std::function<void(const std::string&)> warn;   // thread-safe

    // A fresh file name in the scratch folder; the generator removes leftovers of its prefix.
    std::filesystem::path scratchFile(const char* extension);
};

inline constexpr const char* kScratchPrefix = ".assetgen-tmp-";

}  // namespace assetgen
